"""Pads a PE file to a multiple of 8 bytes and sets its PE checksum, in place: what
osslsigncode leaves when it removes a signature. Padding after the last section is what signing
adds anyway; Windows reads neither."""
import sys

import pefile

for name in sys.argv[1:]:
    with open(name, "rb") as f:
        data = f.read()
    data += b"\0" * (-len(data) % 8)
    pe = pefile.PE(data=data, fast_load=True)
    pe.OPTIONAL_HEADER.CheckSum = pe.generate_checksum()
    with open(name, "wb") as f:
        f.write(pe.write())
