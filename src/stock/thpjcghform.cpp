/*
 * Sets up the window for returned loans on the shared borrower layout, with its own captions,
 * document kind and buttons.
 */
#include "stock/thpjcghform.h"

#include "stock/goodsdocuments.h"

#include <QPushButton>

ThpjcghForm* hpjcghForm = nullptr;

ThpjcghForm::ThpjcghForm(QWidget* parent)
    : BorrowerDocumentForm(kReturnOfLentKind, QStringLiteral("货品借出归还管理"), "还货日期", "还货人", parent) {
    // The button numbers differ from the lending window's: adding is BitBtn2 here and BitBtn3
    // there.
    placeButtons(kButtonsTop, {{"增加", &BitBtn2, [this] { AddLine(); }},
                               {"修改", &BitBtn3, [this] { ModifyLine(); }},
                               {"删除", &BitBtn4, [this] { DeleteLine(); }},
                               {"打印", &BitBtn5, [this] { PrintDocument(); }},
                               {"退出", &BitBtn7, [this] { SaveDocumentOnExit(); }}});
}
