#!/usr/bin/env bash
# Generates those of the given locales (such as fr_FR.UTF-8) that the C library lacks. Each is
# listed in /etc/locale.gen, which the locales package reads again when it is upgraded and generates
# anew: a locale made by localedef alone would be removed then.
set -euo pipefail

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
list=/etc/locale.gen
missing=0
for locale in "$@"; do
    entry="$locale ${locale#*.}"
    if ! grep -qxF "$entry" "$list"; then
        echo "Listing the locale $locale in $list"
        if grep -qxF "# $entry" "$list"; then
            "${sudo[@]}" sed -i "s/^# $entry\$/$entry/" "$list"
        else
            echo "$entry" | "${sudo[@]}" tee -a "$list" >/dev/null
        fi
    fi
    # locale -a writes fr_FR.UTF-8 as fr_FR.utf8.
    language=${locale%%.*}
    charset=${locale#*.}
    locale -a | grep -qxF "$language.$(tr -d '-' <<<"${charset,,}")" || missing=1
done
# Only what is missing is generated; the locales already there are kept as they are.
[[ $missing -eq 0 ]] || "${sudo[@]}" locale-gen --keep-existing
