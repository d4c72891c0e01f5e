// The names under which the program's windows are loaded and found.
#pragma once

namespace zarvo::Window {

inline constexpr const char* Channels = "frm_chann";
inline constexpr const char* Options = "frm_option";
inline constexpr const char* Dtmf = "frm_dtmf";
inline constexpr const char* Two_Tone = "frm_2tone";
inline constexpr const char* Five_Tone = "frm_5tone";
inline constexpr const char* FM = "frm_FM";
inline constexpr const char* Alignment = "frm_Adj_Txp";

inline constexpr const char* Read_Radio = "Form_Comm_Read";
inline constexpr const char* Write_Radio = "Form_Comm_Write";
inline constexpr const char* Port_Setup = "Form_setup";
inline constexpr const char* Band_Type = "Form_type";
inline constexpr const char* About = "frmAbout";

inline constexpr const char* Open_Data = "Form_open_chann";
inline constexpr const char* Save_Data = "Form_save_chann";
inline constexpr const char* Open_Options = "Form_open_menu";
inline constexpr const char* Save_Options = "Form_save_menu";
inline constexpr const char* Open_Signalling = "Form_open_sig";
inline constexpr const char* Save_Signalling = "Form_save_sig";
inline constexpr const char* Open_Alignment = "Form_open_adj";
inline constexpr const char* Save_Alignment = "Form_save_adj";

}  // namespace zarvo::Window
