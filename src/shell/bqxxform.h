#pragma once
#include "ui/form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// About the product: banner, the maker's contact details, the terms of use and links to
// the maker's web page and mail addresses.
class TbqxxForm : public ui::Form {
    Q_OBJECT
public:
    explicit TbqxxForm(QWidget* parent = nullptr);

    // A link of the window: its label text and what the shell opens for it.
    struct Link {
        QString text;
        QString target;  // a web address, or "mailto:" and a mail address
    };
    static const QList<Link>& Links();

    QLabel* Image1;          // banner
    QPlainTextEdit* Memo1;   // terms of use
    QList<QLabel*> LinkLabels;  // one per link, red and underlined

    // A click on a link label: the shell opens its target; the result is ignored.
    void LinkLabelClick(int index);
};

extern TbqxxForm* bqxxForm;
