# Sourced by the project's scripts: the Debian 12 packages that they need, and how to get the missing ones.

GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libpango1.0-dev libfontconfig-dev librsvg2-dev fonts-mplus fonts-noto-core fonts-noto-cjk
    libpugixml-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
    libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev libssl-dev libsodium-dev ca-certificates xdg-utils
)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool openssl)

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
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
