# Sourced by the scripts that drive a virtual display: until_true SECONDS COMMAND... runs the command until it
# succeeds or the seconds have passed (then it returns 1), polling every tenth of a second.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
