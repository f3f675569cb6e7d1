#pragma once
#include <QDateEdit>

namespace ui {

// The date field of every window: whole days shown as "yyyy-mm-dd", with a calendar
// to drop down. Only real dates can be entered. changed() follows every change of
// the date, also one made by code, as an edit field's change does.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date as "yyyy-mm-dd".
    QString text() const;
    // Sets the date from "yyyy-mm-dd"; false (and no change) when it is no date.
    bool setText(const QString& text);

signals:
    void changed();
};

}  // namespace ui
