#pragma once
#include "ui/form.h"

#include <array>

class QPushButton;
namespace ui {
class Panel;
}

// The document selector: nineteen buttons, one per stored document kind that can be
// looked up again, in four groups. Each button runs the main window's opener of the
// same name, which checks the kind's right and shows the kind's browser.
class TdjcxxgdyForm : public ui::Form {
    Q_OBJECT
public:
    explicit TdjcxxgdyForm(QWidget* parent = nullptr);

    // The handler name a button runs: "TdjcxxgdyForm.BitBtn7Click".
    static QString HandlerOf(int button);
    // The action of BitBtn<n> (also reached from the main menu without showing the selector).
    void BitBtnClick(int button);
    QPushButton* BitBtn(int button) const { return buttons_.at(button); }

    ui::Panel *Panel1, *Panel2, *Panel3, *Panel4;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A button is enabled only when its opener is there.
    void enableButtons();
    std::array<QPushButton*, 20> buttons_{};
};

extern TdjcxxgdyForm* djcxxgdyForm;
