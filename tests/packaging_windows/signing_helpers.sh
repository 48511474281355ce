# shellcheck shell=bash
# Sourced by the tests that sign with throwaway keys (tests/packaging_windows/packages_test.sh,
# scripts/check-signed-release.sh). Nothing here prints a key.

# throwaway_keys DIR: a certificate authority (DIR/ca.pem, ca.key) and a code-signing certificate
# it issued to "Pozmod throwaway signer" (DIR/sign.pem, sign.key), valid two days, in DIR (made
# readable by its owner alone).
throwaway_keys() {
    mkdir -m 700 "$1"
    openssl req -x509 -newkey rsa:2048 -noenc -keyout "$1/ca.key" -out "$1/ca.pem" -days 2 \
        -subj "/CN=Pozmod throwaway authority" -addext basicConstraints=critical,CA:TRUE \
        -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
    openssl req -newkey rsa:2048 -noenc -keyout "$1/sign.key" -out "$1/sign.csr" \
        -subj "/CN=Pozmod throwaway signer" 2>/dev/null
    openssl x509 -req -in "$1/sign.csr" -CA "$1/ca.pem" -CAkey "$1/ca.key" -CAcreateserial \
        -out "$1/sign.pem" -days 2 2>/dev/null -extfile <(printf '%s\n' basicConstraints=CA:FALSE \
        keyUsage=critical,digitalSignature extendedKeyUsage=codeSigning)
}

# verify_signed KEYS_DIR FILE LOG: the file's Authenticode signature holds against the throwaway
# authority and is its signer's; osslsigncode's report in LOG.
verify_signed() {
    osslsigncode verify -CAfile "$1/ca.pem" -in "$2" >"$3" 2>&1 &&
        grep -q 'Subject: /CN=Pozmod throwaway signer' "$3"
}

# flip_byte FILE OFFSET: changes the byte at OFFSET (its lowest bit).
flip_byte() {
    local byte
    byte=$(od -An -tu1 -j "$2" -N1 "$1")
    printf '%b' "\\$(printf %03o $((byte ^ 1)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# same_unsigned SIGNED UNSIGNED: SIGNED with its signature removed is UNSIGNED, byte for byte.
same_unsigned() {
    osslsigncode remove-signature -in "$1" -out "$1.stripped" >/dev/null && cmp "$1.stripped" "$2"
}
