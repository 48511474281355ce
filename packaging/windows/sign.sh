#!/usr/bin/env bash
# Signs Windows programs in place with an Authenticode signature (Debian's osslsigncode), where
# the releaser names a key and its certificate, PEM files:
#   POZMOD_SIGN_KEY, POZMOD_SIGN_CERT    the key and the certificate (with its chain, if any)
#   POZMOD_SIGN_TIMESTAMP                a timestamp server's URL (RFC 3161), only if given
# Without them it signs nothing. Either way each file is first made as a signature leaves it
# when removed (its length a multiple of 8, its PE checksum set), so that stripping the signature
# (osslsigncode remove-signature) gives the unsigned release's bytes back exactly; the programs
# from the linker already are, an NSIS installer is not. The signing time is the release's
# (SOURCE_DATE_EPOCH), so the same key signs the same bytes the same way.
# usage: sign.sh FILE...
set -euo pipefail
here=$(dirname "$0")

for file in "$@"; do
    /usr/bin/python3 "$here/pe_normalise.py" "$file"
done
if [ -z "${POZMOD_SIGN_KEY:-}" ] && [ -z "${POZMOD_SIGN_CERT:-}" ]; then
    exit 0
fi
if [ -z "${POZMOD_SIGN_KEY:-}" ] || [ -z "${POZMOD_SIGN_CERT:-}" ]; then
    echo "sign.sh: POZMOD_SIGN_KEY and POZMOD_SIGN_CERT name the key and certificate together" >&2
    exit 2
fi
options=(-certs "$POZMOD_SIGN_CERT" -key "$POZMOD_SIGN_KEY" -h sha256 -n Pozmod)
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    options+=(-time "$SOURCE_DATE_EPOCH")
fi
if [ -n "${POZMOD_SIGN_TIMESTAMP:-}" ]; then
    options+=(-ts "$POZMOD_SIGN_TIMESTAMP")
fi
for file in "$@"; do
    signed=$file.signed
    # Its own output only when it fails: it names the files, never the key's contents.
    if ! log=$(osslsigncode sign "${options[@]}" -in "$file" -out "$signed" 2>&1); then
        rm -f "$signed"
        echo "sign.sh: could not sign $file:" >&2
        echo "$log" >&2
        exit 1
    fi
    chmod --reference="$file" "$signed" # its own mode would follow the umask
    mv -f "$signed" "$file"
    echo "signed: $file"
done
