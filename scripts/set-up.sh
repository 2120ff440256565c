# Shared by ./play and ./check, which source it from the project's root.

# Installs the missing ones among the packages listed on standard input.
install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian: see to it that the libraries in packages.txt are installed." >&2
        return
    fi
    for package in $(sed 's/#.*//'); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    echo "These packages are missing and will be installed: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "That needs root, and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        echo "That needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    echo "Installing them; that may take a minute or two."
    # The package tools' own lines go to a log, shown only if they fail.
    local log status=0
    log=$(mktemp)
    # One unreachable source fails the update, though the others may have all that is needed.
    "${as_root[@]}" apt-get update -qq >"$log" 2>&1 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        -o Dpkg::Use-Pty=0 "${missing[@]}" </dev/null >>"$log" 2>&1 || status=$?
    [ $status -eq 0 ] || tail -n 40 "$log" >&2
    rm -f "$log"
    return $status
}

# One job a core, as far as the memory allows: a compiler may take most of a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ {print int($2 / 1048576) + 1}' /proc/meminfo)
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1" -j "$(job_count)"
}
