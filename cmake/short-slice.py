#!/usr/bin/env python3
"""Runs a command with the shortest scheduler slice Linux allows, inherited by what it starts.

usage: short-slice.py command [arguments...]

A program under Wine makes a round trip to its prefix's server for nearly every call. Since
Linux 6.6 a process that wakes waits, at worst, for the running one to use up its slice (about
3 ms), and Linux 6.12 lets a process ask for a shorter slice so that it runs as soon as it wakes.
Beside a busy neighbour, each round trip of a normal slice waits twice; a test of some ten
thousand calls then takes minutes instead of seconds. Older kernels ignore the request, and a
kernel or system that refuses it runs the command as it is: the slice changes only how soon the
command runs, never what it does.
"""
import ctypes
import os
import platform
import struct
import sys

SLICE_NS = 100_000  # the kernel's least

# sched_setattr's number: the generic table's on the newer architectures.
SCHED_SETATTR = {"x86_64": 314, "i386": 351, "i686": 351, "armv7l": 380, "ppc64le": 355,
                 "s390x": 345}.get(platform.machine(), 274)


def ask_for_a_short_slice():
    policy = os.sched_getscheduler(0)
    if policy not in (os.SCHED_OTHER, os.SCHED_BATCH, os.SCHED_IDLE):
        return  # a real-time policy has no slice of this kind
    # struct sched_attr: size, policy, flags, nice, priority, runtime, deadline, period. The
    # policy and the niceness stay as they are.
    nice = os.getpriority(os.PRIO_PROCESS, 0)
    attr = ctypes.create_string_buffer(
        struct.pack("=IIQiIQQQ", 48, policy, 0, nice, 0, SLICE_NS, 0, 0))
    libc = ctypes.CDLL(None, use_errno=True)
    libc.syscall(ctypes.c_long(SCHED_SETATTR), ctypes.c_long(0), attr, ctypes.c_uint(0))


if len(sys.argv) < 2:
    sys.exit(__doc__.splitlines()[2])
ask_for_a_short_slice()
os.execvp(sys.argv[1], sys.argv[1:])
