/*
 * Hands both strings to SDL's simple message box, with no parent window.
 */
#include "Engine/Host/MessageBox.h"

#include <SDL.h>

namespace Engine {

void ShowErrorBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

} // namespace Engine
