/*
 * Turns the pages of the help gallery and puts a page's text into its label.
 */
#include "game/Commands/HelpCommands.h"

#include "game/UI/Widgets/Gallery/UIGallery.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

void HelpNext::Run() {
    const Ref<UIGallery> gallery = goPool->FindComponent<UIGallery>("help_item_uigallery");
    // `Last` is the page before, not the final one.
    next ? gallery->Next() : gallery->Last();
}

void HelpUpdateContent::Run() {
    const Ref<Label> label = goPool->FindComponent<Label>("help_content");
    if (label && help) label->text = help->Text;
}

} // namespace Zembra::Korvan
