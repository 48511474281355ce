"""Request and answer through a pipe, as a program that sends pozmod-cli one line and waits for its
answer before it sends the next: the time for ROUNDS such round trips (not a test: it prints
figures). Run by run.sh; alone: python3 round_trip.py PATH-TO-pozmod-cli [ROUNDS]."""
import os
import select
import subprocess
import sys
import time

WAIT = 5.0  # seconds to wait for one answer before calling the tool unresponsive


def round_trips(cli, rounds):
    """The wall time of `rounds` round trips, or None and the count answered if an answer did not
    come within WAIT seconds."""
    child = subprocess.Popen([cli], stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0)
    answered = 0
    pending = b""
    start = time.perf_counter()
    try:
        for i in range(rounds):
            os.write(child.stdin.fileno(), f"INV-{i:06d}\n".encode())
            while b"\n" not in pending:
                ready, _, _ = select.select([child.stdout], [], [], WAIT)
                if not ready:
                    return None, answered
                chunk = os.read(child.stdout.fileno(), 4096)
                if not chunk:
                    return None, answered
                pending += chunk
            pending = pending[pending.index(b"\n") + 1:]
            answered += 1
        return time.perf_counter() - start, answered
    finally:
        child.stdin.close()
        child.kill()
        child.wait()


def main():
    cli = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    print(f"\nround trips through a pipe ({rounds} times: one line written, its answer awaited)")
    elapsed, answered = round_trips(cli, rounds)
    if elapsed is None:
        print(f"  no answer within {WAIT:.0f} s after {answered} answered lines: the tool waits for more input "
              "before it writes")
    else:
        print(f"  {rounds} round trips in {elapsed:.3f} s: {1e6 * elapsed / rounds:.0f} us each")


if __name__ == "__main__":
    main()
