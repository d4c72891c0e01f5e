# Shared by the scripts beside it. Leaves the shell at the top of the tree.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

build_packages=(g++ cmake make ninja-build libgl-dev qt6-base-dev qt6-serialport-dev qt6-svg-dev
                qt6-qpa-plugins fonts-wqy-microhei)
screen_packages=(xvfb openbox xdotool)

# Where we cannot install: names the tools and the font that are missing. CMake names a missing library.
name_missing() {
    local package tool missing=()
    for package in "$@"; do
        case $package in
            lib* | qt6-*) continue ;;
            fonts-*)
                [ -n "$(fc-list :lang=zh 2>/dev/null)" ] || echo "Missing: a font for Chinese" >&2
                continue ;;
            locales)
                has_comma_locale || echo "Missing: the locale $comma_locale" >&2
                continue ;;
            g++) tool=c++ ;;
            ninja-build) tool=ninja ;;
            xvfb) tool=Xvfb ;;
            *) tool=$package ;;
        esac
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || { echo "Missing: ${missing[*]}" >&2; return 1; }
}

# Installs those of the named Debian packages that are missing.
need_packages() {
    if [ ! -e /etc/debian_version ]; then
        name_missing "$@"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A locale that writes numbers with a decimal comma, for the tests that show we ignore it.
comma_locale=de_DE.UTF-8

has_comma_locale() {
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'
}

# Generates the comma locale on Debian, where the package locales holds its definition.
need_comma_locale() {
    [ -e /etc/debian_version ] && ! has_comma_locale || return 0
    local as_root=()
    echo "Generating $comma_locale" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" sed -i "s/^# *\($comma_locale UTF-8\)\$/\1/" /etc/locale.gen
    grep -qx "$comma_locale UTF-8" /etc/locale.gen ||
        echo "$comma_locale UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen >/dev/null
}

# configure FOLDER [CMAKE OPTION...]. A folder that was made by hand keeps its generator.
configure() {
    CMAKE_GENERATOR=Ninja cmake -B "$1" --log-level=WARNING "${@:2}"
}

sources() {
    find model platform app editors edition tools tests -name '*.cpp' -o -name '*.h'
}
