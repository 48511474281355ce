# Writes the service worker with a cache name that carries the version and the program's hash.
file(SHA256 ${PROGRAM} hash)
string(SUBSTRING ${hash} 0 12 hash)
set(POZMOD_SITE_MARK ${VERSION}-${hash})
configure_file(${IN} ${OUT} @ONLY)
