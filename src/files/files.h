// Return files: the file menu (F5), loading a return from the list of ".tax" files in the
// current directory and saving the return under a name.
#pragma once
#include <cstdint>

#include "screen/menu.h"

extern const menu_item file_menu[];

int16_t file_load();
int16_t file_save();
int16_t file_list(const char* pattern, char* out_name);
int16_t file_count(const char* pattern);
int16_t file_read(const char* name);
int16_t file_write(const char* name);
int16_t file_exists(const char* name);
int64_t free_bytes(char drive_letter);
int16_t cur_drive();
