#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test twice: in the Release build that is
# packaged, and in a Debug build under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer with the number conversions and the word packs' reader fuzzed for half a minute
# each. The number tests run again in the locales of tests/locales, made here.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh clang libclang-rt-14-dev dpkg-dev file lintian xvfb x11-utils locales
mapfile -t locales <tests/locales
scripts/install-locales.sh "${locales[@]}"
jobs=$(nproc)

# Tests run side by side: many of them wait on a service, a window or the fuzzer's clock.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DMARZUN_WERROR=ON \
    -DMARZUN_PRECOMPILE_HEADERS=ON
cmake --build build/release -j"$jobs"
ctest --test-dir build/release -j"$jobs" --output-on-failure

CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DMARZUN_WERROR=ON \
    -DMARZUN_SANITIZE=ON -DMARZUN_FUZZ=ON -DMARZUN_PRECOMPILE_HEADERS=ON
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize -j"$jobs" --output-on-failure
