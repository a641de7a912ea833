/*
 * Builds the picture of a button that is waiting: the dimmed button below, and over its middle a
 * row of a turning spinner and a word. The short loadingFace makes the usual spinner and word and
 * hands them to the long one, which does the layout.
 */
#include "ui/kit/LoadingFace.h"

#include "engine/actions/Actions.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

Sprite* loadingSpinner() {
    Sprite* spinner = frameSprite("CommonResource/loadingCircle.png");
    spinner->run(forever(rotateBy(2.5f, 360)));
    return spinner;
}

Sprite* loadingWord() {
    return frameSprite(MVLanguageHelper::isChinese() ? "CommonResource/loading_Zh.png"
                                                     : "CommonResource/loading_En.png");
}

Node* loadingFace(Node* dimmedButton, float gap, float lift) {
    return loadingFace(dimmedButton, loadingSpinner(), loadingWord(), gap, lift);
}

Node* loadingFace(Node* dimmedButton, Node* spinner, Node* word, float gap, float lift) {
    // With a spinner 40 wide and a gap that comes to 10, the word's left edge is at 50; a word 100
    // wide makes the row 150.
    const float wordX = spinner->width() + art(gap);
    Node* row = group({wordX + word->width(), std::max(spinner->height(), word->height())});
    row->place(spinner, {spinner->width() / 2, row->height() / 2}, 1);
    row->place(word, {wordX, row->height() / 2}, 1, {0, 0.5f});

    Node* face = group(dimmedButton->contentSize());
    face->place(dimmedButton, face->center());
    face->place(row, face->center() + artPoint(0, lift), 1);
    return face;
}
