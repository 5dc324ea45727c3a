#!/usr/bin/env bash
# Checks that every C++ file in the repository follows .clang-format; changes nothing.
# To fix a file: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
echo "check-format: $(git ls-files -- '*.cpp' '*.h' | wc -l) files follow .clang-format"
