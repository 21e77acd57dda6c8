#pragma once

#include <string_view>

class QQuickItem;

// Fails the test for each text on screen that is in English while the game speaks another language: a text
// of the English table that the language's own table words otherwise, and, in a language written without
// Latin letters, any Latin word that its own table does not use. Names of players and of languages pass, and
// so do the few texts that stay the same in every language (kFixedTexts). A developer scene, worded in
// English only, is not read.
void ExpectNoEnglishOnScreen(QQuickItem& root, std::string_view where);
