#!/usr/bin/env bash
# Installs a built tree as the Debian package does (packaging/install-run-time.sh) into a scratch
# folder, under the umask of a builder whose group shares his files (the package must not take
# its modes), and checks what is there as packaging/check-deb.sh checks a package.
#   run_time_install_test.sh PACKAGING_DIR BUILD_DIR WORK_DIR
set -euo pipefail
packaging=$1 build=$2 work=$3
rm -rf "$work"
(umask 0002 && bash "$packaging/install-run-time.sh" "$build" "$work" >/dev/null)
bash "$packaging/check-deb.sh" "$work"
