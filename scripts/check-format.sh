#!/bin/sh
# Checks that every C++ file of the project is laid out as .clang-format
# says: clang-format --dry-run -Werror over the sources, tests and benches.
# `clang-format -i FILE` mends a file it names.
set -eu

cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
