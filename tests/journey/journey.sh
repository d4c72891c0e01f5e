#!/usr/bin/env bash
# journey.sh BUILD_FOLDER PROGRAM
# A dealer's day with the built program: identify, read, edit, save, open, write, exit.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

# The radio's memory, a row to a line.
rows_of_radio() { od -An -v -tu1 -w16 radio.bin | awk '{ $1 = $1; print }'; }
rows_of_file() { tr -d '\r' <"$1" | awk '{ $1 = $2 = $3 = ""; $0 = $0; $1 = $1; print }'; }

start_screen 1024x768
start_radio
# Channel 1 is to move to 146.52 MHz; every other byte is to come back as it went.
rows_of_radio | sed '2s/^\([0-9]* \)\{8\}/0 32 101 20 0 32 101 20 /' >expected
start_program "$2"

sees MDImain/StatusBar1_2 KORVAN
click MDImain/Language_Setup Language_Setup/Language_eng

click MDImain/read Form_Comm_Read/Command_read
confirm_message "Complete reading data from the transceiver."
click Form_Comm_Read/Command_Cancel MDImain/edit_chann
sees frm_chann/MSF_Chann:1:15 YARD

click frm_chann/MSF_Chann:1:2
type_into frm_chann/Text_Edit 146.52
click frm_chann/Command_save
type_into Form_save_chann/Text1 fleet.dat
click Form_save_chann/Command_enter
confirm_message "Complete storing  parameter."

click frm_chann/Command_Clear
sees frm_chann/MSF_Chann:1:2 ""
click MDImain/open
type_into Form_open_chann/Text1 fleet.dat
click Form_open_chann/Command_enter
confirm_message "Succeed fold the parameter from file."
sees frm_chann/MSF_Chann:1:3 146.52000

click MDImain/write Form_Comm_Write/Command_write
confirm_message "Complete writing the data to transceiver."
click MDImain/exit
has_ended() { ! kill -0 "$program" 2>/dev/null; }
await "the program to end" has_ended
wait "$program" || fail "the program ended with status $?"

kill "$radio"
wait "$radio"
diff expected <(rows_of_radio) || fail "the radio's memory is not as expected"
diff <(head -n 788 expected) <(rows_of_file fleet.dat | head -n 788) || fail "the file is not as expected"
