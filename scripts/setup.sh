# Shared by ./run and ./test: makes sure the Debian packages the build needs are installed.
# Sourced, not run.

TIRVANA_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-webengine-dev qt6-speech-dev qt6-speech-flite-plugin qt6-translations-l10n
    libsqlite3-dev libgtest-dev libbenchmark-dev xvfb xauth libxcb1-dev dbus fonts-open-sans libxkbcommon-dev ccache)
# Only the tests need these: Qt's PDF module reads back what the printing tests print; the window
# manager frames the windows of the tests that check the placement of a framed window.
TIRVANA_TEST_PACKAGES=(qt6-pdf-dev openbox)

# Installs the build's packages and any further ones given as arguments.
tirvana_install_packages() {
    local missing=()
    local package
    for package in "${TIRVANA_PACKAGES[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    local command="apt-get install -y --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them as root with:" >&2
        echo "  apt-get update && $command" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q && $command
}

tirvana_jobs() {
    nproc 2>/dev/null || echo 2
}
