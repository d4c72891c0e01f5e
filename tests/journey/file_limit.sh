#!/usr/bin/env bash
# file_limit.sh BUILD_FOLDER PROGRAM
# Under a limit on the size of the files it may write, the built program refuses a save that passes
# it with a message, and goes on with every edit in place.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

start_screen 1024x768
start_radio
# 40 KiB: room for what the spy writes, but not for a data file of 96,489 bytes.
ulimit -f 40
start_program "$2"

sees MDImain/StatusBar1_2 KORVAN
click MDImain/File File/File_saveas
type_into Form_save_chann/Text1 fleet.dat
click Form_save_chann/Command_enter
has_ended() { ! kill -0 "$program" 2>/dev/null; }
is_told() { reads box/text "无法保存文件： $scratch/fleet.dat 文件超过了系统允许的大小。"; }
await "the message" eval 'is_told || has_ended'
if has_ended; then
    wait "$program" && status=0 || status=$?
    fail "the program ended with status $status"
fi
click box/ok
await "the message to close" is_gone box/text
sees Form_save_chann/Text1 fleet.dat
[ -z "$(ls -A | grep -F fleet.dat)" ] || fail "the failed save left $(ls -A | grep -F fleet.dat)"

click MDImain/exit
await "the program to end" has_ended
wait "$program" || fail "the program ended with status $?"
