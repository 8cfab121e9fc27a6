# What ./check and ./play share. Sourced from the root of the repository.

packages() {
    grep -vE '^\s*(#|$)' tools/packages.txt
}

install_with_apt() {
    local wanted installed missing sudo=()
    mapfile -t wanted < <(packages | awk '{ print $1 }' | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing, and without sudo they can only be installed as root: ${missing[*]}" >&2
            echo "As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

name_missing() {
    local package probe missing=()
    while read -r package probe; do
        case $probe in
        command:*) command -v "${probe#*:}" ;;
        module:*) pkg-config --exists "${probe#*:}" ;;
        header:*) clang++-19 -M -MG -x c++ - <<<"#if !__has_include(<${probe#*:}>)"$'\n#error\n#endif' ;;
        esac >/dev/null 2>&1 || missing+=("$package")
    done < <(packages)
    ((${#missing[@]})) || return 0

    echo "Missing, by their Debian names: ${missing[*]}" >&2
    echo "Install what this system calls them. Trying without." >&2
}

install_packages() {
    if grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        install_with_apt
    else
        name_missing
    fi
}

# configure PRESET
configure() {
    [[ build/$1/configured -nt CMakePresets.json ]] && return
    cmake --preset "$1" --log-level=WARNING
    touch "build/$1/configured"
}

# build PRESET [TARGET]
build() {
    configure "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}
