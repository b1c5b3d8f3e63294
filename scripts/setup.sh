# Shared by ./play and ./check, which have changed to the project's folder.

# install_packages play|check
install_packages() {
    local last='$' wanted missing
    [ "$1" = play ] && last='/^# checks/'
    wanted=$(sed -n "1,${last}p" scripts/packages.txt | grep -v '^#')
    if ! command -v apt-get >/dev/null; then
        if [ ! -e build/build.ninja ]; then
            echo "This is not Debian, so nothing is installed. Corvane needs your system's versions of:" $wanted >&2
        fi
        return
    fi
    missing=$(grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') \
        <<<"$wanted") || return 0
    echo "Installing" $missing
    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root. As root, run: apt-get install --no-install-recommends" $missing >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET FOLDER TARGET...
build() {
    local preset=$1 folder=$2
    shift 2
    [ -e "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "$@"
}

sources() {
    find src tools tests bench fuzz -name '*.cpp' -o -name '*.h'
}
