# Sourced by the project's scripts: the Debian 12 packages that they need, and how to get the missing ones.

GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libpango1.0-dev libfontconfig-dev librsvg2-dev fonts-mplus fonts-noto-core fonts-noto-cjk
    libpugixml-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
    libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev libssl-dev libsodium-dev ca-certificates xdg-utils
)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool)

install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is no Debian system. Going on in the hope that it has the like of: ${missing[*]}" >&2
        return 0
    fi
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "The packages are installed with sudo, which this system lacks. As root, run:" >&2
            echo "apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
