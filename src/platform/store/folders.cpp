/*
 * Joins the application's name to the user folders GLib reports; it only builds paths and creates
 * nothing.
 */
#include "platform/store/folders.h"

#include <glib.h>

std::filesystem::path UserDataFolder(std::string_view application) {
  return std::filesystem::path(g_get_user_data_dir()) / application;
}

std::filesystem::path UserConfigFolder(std::string_view application) {
  return std::filesystem::path(g_get_user_config_dir()) / application;
}
