// The pop-up menu and the pick list.
#pragma once
#include <cstdint>

struct menu_item {
  const char* text;                  // as shown; its capitals are its selection letters
  int16_t (*action)(void* context);  // what choosing it does (given menu_run's context), or null
  int16_t value;                     // the menu's answer for an item without action
};

// Runs a menu (table ended by an item with empty text) with its interior at (col, row).
int16_t menu_run(const menu_item* items, int16_t col, int16_t row, uint8_t box_attr,
                 uint8_t bar_attr, void* context = nullptr);
// Lets the user choose one of texts (ended by a null pointer) in the current window; answers the
// index of the chosen text, or -1 after Esc. Any number of texts can be listed.
int pick_list(const char* const* texts);
// Position of pattern in text, letters compared without regard to case, or -1.
int16_t find_text(const char* text, const char* pattern);
