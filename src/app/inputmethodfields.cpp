// The fixed list of text fields that take the operator's input method, window by
// window. It names fields of every subsystem, so it lives with start-up.
#include "shell/inputmethod.h"

#include "masterfiles/addjhhrform.h"
#include "masterfiles/ckszsingleform.h"
#include "masterfiles/fylxform.h"
#include "masterfiles/gzrysingleform.h"
#include "masterfiles/teditlbform.h"
#include "masterfiles/thpdaform.h"
#include "masterfiles/thpdasingleform.h"
#include "masterfiles/wldwcxform.h"
#include "masterfiles/wldwsingleform.h"
#include "shell/userinfoform.h"
#include "trade/tfkdjform.h"
#include "trade/tfyglform.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

namespace {

// One window of the list: its global and the fields it gives the name to.
struct FieldRow {
    // Called afresh for each listing, so a row reports the window as it is then, not as it was
    // when the table was built.
    std::function<QList<QWidget*>()> fields;
};

// Takes the global pointer by reference and keeps that reference in the closure, so a row may be
// made while the window does not exist yet. While the pointer is null the row yields an empty
// list. Pass only a variable that lives as long as the table, such as a global; a local pointer
// would leave the closure dangling.
template <class Window, class Pick>
FieldRow fieldsOf(Window* const& window, Pick pick) {
    return {[&window, pick] { return window ? pick(*window) : QList<QWidget*>{}; }};
}

// Collects count neighbouring pointers of an array of edits, starting at first; the caller must
// make sure that many exist. From &w.Edit[1] with 11 it takes Edit[1] to Edit[11] and leaves
// Edit[0] out.
QList<QWidget*> editRange(QLineEdit* const* first, int count) {
    QList<QWidget*> fields;
    for (int i = 0; i < count; ++i) fields << first[i];
    return fields;
}

// The fixed list of fields, window by window.
const std::vector<FieldRow>& fieldTable() {
    // Built once, at the first call. It stores closures instead of widgets, so it stays valid when
    // windows are created or destroyed later.
    static const std::vector<FieldRow> table = {
        fieldsOf(fkdjForm, [](const TfkdjForm& w) { return QList<QWidget*>{w.Edit2, w.Edit3, w.Edit4, w.Memo1}; }),
        fieldsOf(fyglForm, [](const TfyglForm& w) { return QList<QWidget*>{w.Edit2, w.Edit3, w.Edit4, w.Edit5}; }),
        fieldsOf(AddJhhrForm, [](const TAddJhhrForm& w) { return QList<QWidget*>{w.Edit1}; }),
        fieldsOf(ckszsingleForm, [](const TckszsingleForm& w) { return QList<QWidget*>{w.Edit1, w.Edit2}; }),
        fieldsOf(fylxForm, [](const TfylxForm& w) { return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3}; }),
        fieldsOf(gzrysingleForm,
                 [](const TgzrysingleForm& w) { return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5}; }),
        fieldsOf(hpdasingleForm,
                 [](const ThpdasingleForm& w) {
                     return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6};
                 }),
        fieldsOf(userinfoForm,
                 [](const TuserinfoForm& w) { return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5}; }),
        fieldsOf(wldwcxForm, [](const TwldwcxForm& w) { return editRange(&w.Edit[1], 11); }),
        fieldsOf(wldwsingleForm,
                 [](const TwldwsingleForm& w) {
                     return QList<QWidget*>{w.Edit1, w.Edit2, w.Edit3, w.Edit4, w.Edit5, w.Edit6,
                                            w.Edit7, w.Edit8, w.Edit9, w.Edit10, w.Edit11, w.Memo1};
                 }),
        fieldsOf(hpdaForm, [](const ThpdaForm& w) { return QList<QWidget*>{w.Edit1}; }),
        fieldsOf(editlbForm, [](const TeditlbForm& w) { return QList<QWidget*>{w.Edit1}; }),
    };
    return table;
}

}  // namespace

QList<QWidget*> InputMethodFields() {
    QList<QWidget*> fields;
    for (const FieldRow& row : fieldTable()) fields << row.fields();
    return fields;
}

// Reaches only windows that exist at the call, so start-up calls it after the registry has created
// them; before that it would change nothing.
void ApplyInputMethod(const QString& name) {
    for (QWidget* field : InputMethodFields())
        SetInputMethodName(field, name);
}

