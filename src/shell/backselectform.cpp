/*
 * Lets the operator choose a background picture, its size and one of three display modes, and
 * applies them to the main window. Choosing a file decodes it and writes its size into the two
 * fields; edits are limited to the main window's picture area, and the preview shows that area
 * scaled down. Confirming reads the file again, stores path, size and mode in the database and
 * only then changes the main window's image. Writing a size field from code also triggers its
 * range check, but not the key handling that keeps proportions and moves the preview.
 */
#include "shell/backselectform.h"

#include "os/jpeg.h"
#include "os/programfolder.h"
#include "shell/mainform.h"
#include "ui/filedialogs.h"
#include "ui/messagebox.h"
#include "ui/numerickey.h"
#include "ui/panel.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <optional>

TBackSelectForm* BackSelectForm = nullptr;

namespace {

// The preview stands for the picture area at 515 × 320.
constexpr int kPreviewWidth = 515;
constexpr int kPreviewHeight = 320;

// Display text and mask alike, in the chooser's "text|mask" pairs.
const QString kFilter = QStringLiteral(
    "*.bmp;*.dib;*.ico;*.jpg;*.gif|*.bmp;*.dib;*.ico;*.jpg;*.gif|*.bmp;*.dib|*.bmp;*.dib|*.ico|*.ico|*.jpg|*.jpg|"
    "*.gif|*.gif");

// Gives nothing for an empty text, a text that is no whole number or one too large for an int.
// Zero and negative numbers come through, so range checks are left to the caller.
std::optional<int> sizeOf(const QLineEdit* field) {
    bool ok = false;
    const int value = field->text().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

void setNumber(QLineEdit* field, int value) { field->setText(QString::number(value)); }

// The picture in the file, or a null image after telling the operator why it cannot be used.
QImage readOrTell(const QString& file) {
    // Both failures end in a null image after their message, so callers only test isNull and need
    // no message of their own.
    const os::Picture picture = os::readPicture(file);
    if (picture.status == os::PictureStatus::TooLarge)
        ui::ShowError(QStringLiteral("图片文件“%1”太大（%2 × %3 像素），不能用作背景图片！")
                          .arg(QDir::toNativeSeparators(file))
                          .arg(picture.size.width())
                          .arg(picture.size.height()));
    else if (picture.status == os::PictureStatus::Unreadable)
        ui::ShowError(QStringLiteral("无法读取该图片文件！"));
    return picture.image;
}

}  // namespace

TBackSelectForm::TBackSelectForm(QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("软件主界面背景图片选择"));
    setFixedBorder(545, 470);

    Panel1 = new ui::Panel(this);
    Panel1->setGeometry(12, 12, 521, 320);
    Panel1->setBevelOuter(ui::Bevel::Lowered);
    Image1 = new QLabel(Panel1);
    Image1->setGeometry(41, 41, 104, 104);
    Image1->setScaledContents(true);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* widthLabel = new QLabel(QStringLiteral("图片宽度"), this);
    widthLabel->setGeometry(16, 346, 60, 22);
    Edit1 = new QLineEdit(QStringLiteral("450"), this);
    Edit1->setGeometry(78, 346, 70, 22);
    auto* heightLabel = new QLabel(QStringLiteral("图片高度"), this);
    heightLabel->setGeometry(16, 378, 60, 22);
    Edit2 = new QLineEdit(QStringLiteral("300"), this);
    Edit2->setGeometry(78, 378, 70, 22);
    // The starting values 450 and 300 were given to the constructors before textChanged is
    // connected, so they are not checked against the area.
    for (QLineEdit* e : {Edit1, Edit2}) {
        ui::FilterNumericKey(e, ui::NumericKeys::WholeNumber);
        e->installEventFilter(this);
    }
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });

    CheckBox1 = new QCheckBox(QStringLiteral("按裁剪方式显示图象"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("按等比方式显示图象"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("按变比方式显示图象"), this);
    int top = 342;
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3}) {
        box->setGeometry(180, top, 180, 22);
        box->installEventFilter(this);  // the boxes act as one choice
        top += 26;
    }
    // Set directly rather than through SelectMode, which works because the label was already set
    // to scale its contents above.
    CheckBox2->setChecked(true);

    BitBtn3 = new QPushButton(QStringLiteral("选择背景图片"), this);
    BitBtn3->setGeometry(390, 342, 130, 30);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setGeometry(300, 420, 100, 32);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setGeometry(420, 420, 100, 32);
    // In a dialog Qt makes push buttons auto-default, so Enter in a size field could press one of
    // them. Switching this off prevents it.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3}) b->setAutoDefault(false);
    setCancelButton(BitBtn2);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// The area starts 170 pixels from the main window's left edge, the same offset used when the image
// is placed. Without a main window, 800 × 600 is assumed, giving an area of 630 × 550. The lower
// bound of 1 matters because both results are used as divisors.
int TBackSelectForm::AreaWidth() { return std::max(1, (mainForm ? mainForm->width() : 800) - 170); }
int TBackSelectForm::AreaHeight() { return std::max(1, (mainForm ? mainForm->height() : 600) - 50); }

// The third box needs no test: SelectMode leaves exactly one box checked, so what is neither 1 nor
// 2 is 3.
int TBackSelectForm::Mode() const { return CheckBox1->isChecked() ? 1 : CheckBox2->isChecked() ? 2 : 3; }

void TBackSelectForm::SelectMode(int mode) {
    CheckBox1->setChecked(mode == 1);
    CheckBox2->setChecked(mode == 2);
    CheckBox3->setChecked(mode == 3);
    // Only mode 1 shows the picture unscaled, cut off at the label's edges. Modes 2 and 3 both
    // stretch it to the label; they differ in whether typing one side adjusts the other.
    Image1->setScaledContents(mode != 1);
}

bool TBackSelectForm::eventFilter(QObject* watched, QEvent* event) {
    // Turns the watched box into its mode number, 0 for anything else, so one switch serves all
    // three.
    const int box = watched == CheckBox1 ? 1 : watched == CheckBox2 ? 2 : watched == CheckBox3 ? 3 : 0;
    if (box) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) SelectMode(box);
            return true;  // consumed: the box does not toggle by itself afterwards
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Only the space bar is taken over. Other keys, such as Tab, go on to normal handling.
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) break;
            // The choice is made on the press; the release is swallowed as well, or the box could
            // act on it.
            if (event->type() == QEvent::KeyPress) SelectMode(box);
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // Handled on the release, when the typed character is already in the field and its range
        // check has run. The event is not consumed.
        if (watched == Edit1) Edit1KeyUp();
        if (watched == Edit2) Edit2KeyUp();
    }
    return ui::Form::eventFilter(watched, event);
}

// Both a too small and a too large value are replaced by the limit. With a limit of 630, an entry
// of 700 becomes 630. That write calls this method again through textChanged, but the limit is at
// least 1 and passes both tests, so it ends there.
void TBackSelectForm::CheckSize(QLineEdit* field, int limit, const QString& tooSmall, const QString& tooLarge) {
    const std::optional<int> value = sizeOf(field);
    if (!value) return;  // an empty field is checked when the choice is applied
    if (*value <= 0) {
        ui::ShowError(tooSmall);
        setNumber(field, limit);
    } else if (*value > limit) {
        ui::ShowError(tooLarge);
        setNumber(field, limit);
    }
}

void TBackSelectForm::Edit1Change() {
    CheckSize(Edit1, AreaWidth(), QStringLiteral("图片宽度不能太小！"), QStringLiteral("图片宽度不能太大！"));
}

void TBackSelectForm::Edit2Change() {
    CheckSize(Edit2, AreaHeight(), QStringLiteral("图片高度不能太小！"), QStringLiteral("图片高度不能太大！"));
}

void TBackSelectForm::MapPreview() {
    const std::optional<int> e1 = sizeOf(Edit1), e2 = sizeOf(Edit2);
    if (!e1 || !e2) return;
    const int a = AreaWidth(), v = AreaHeight();
    // Scales the placement in the area down to the preview; 257 and 160 are half its width and
    // height, which centres the picture. For 450 × 300 in an area of 630 × 550 this gives left 73,
    // top 72, width 367 and height 174. Each product is formed before its division, since integer
    // division first would lose the fraction.
    Image1->setGeometry((a - *e1) * 257 / a, (v - *e2) * 160 / v, *e1 * kPreviewWidth / a, *e2 * kPreviewHeight / v);
}

void TBackSelectForm::SizeKeyUp(QLineEdit* typed, QLineEdit* other, int otherPart, int typedPart, int limit,
                                const QString& tooLarge) {
    // Without a picture there are no proportions to follow, and the parts passed in would be 0,
    // with typedPart the divisor below.
    if (FPictureFile.isEmpty() || picture_.isNull()) return;
    const std::optional<int> value = sizeOf(typed);
    if (value && Mode() == 2) {  // the other side follows the picture's proportions
        // For a picture of 800 × 600, a typed width of 400 gives a height of 400 * 600 / 800 =
        // 300.
        const int follows = *value * otherPart / typedPart;
        if (follows > limit) ui::ShowError(tooLarge);
        // The other side is capped at its limit before it is written, so the range check does not
        // report the same excess a second time.
        setNumber(other, std::min(follows, limit));
    }
    MapPreview();
}

void TBackSelectForm::Edit1KeyUp() {
    SizeKeyUp(Edit1, Edit2, picture_.height(), picture_.width(), AreaHeight(), QStringLiteral("图片高度不能太大！"));
}

void TBackSelectForm::Edit2KeyUp() {
    SizeKeyUp(Edit2, Edit1, picture_.width(), picture_.height(), AreaWidth(), QStringLiteral("图片宽度不能太大！"));
}

void TBackSelectForm::BitBtn3Click() {
    const QString file = ui::ChooseOpenFile(this, QStringLiteral("选择背景图片"),
                                            os::programFolder() + QStringLiteral("/背景图片"), kFilter);
    if (file.isEmpty()) return;
    // The path is only data: the file is decoded as a picture, never run.
    const QImage picture = readOrTell(file);
    if (picture.isNull()) return;  // the previous choice and preview stay
    FPictureFile = file;
    picture_ = picture;
    Image1->setPixmap(QPixmap::fromImage(picture_));
    const int pw = picture_.width(), ph = picture_.height();
    // These writes run the range check: a picture 2000 wide in an area of 630 is reported and the
    // field ends at 630. The fitting below therefore works with pw and ph, not with the fields.
    setNumber(Edit1, pw);
    setNumber(Edit2, ph);
    const int a = AreaWidth(), v = AreaHeight();
    if (pw > a || ph > v) {  // the whole picture fitted into the preview
        if (pw / ph > a / v) {
            // The picture takes the full preview width and is centred vertically. For 2000 × 500
            // the height is 500 * 515 / 2000 = 128 and the top (320 - 128) / 2 = 96.
            const int h = ph * kPreviewWidth / pw;
            Image1->setGeometry(0, (kPreviewHeight - h) / 2, kPreviewWidth, h);
        } else {
            // The picture takes the full preview height and is centred horizontally. For 500 ×
            // 2000 the width is 500 * 320 / 2000 = 80 and the left edge (515 - 80) / 2 = 217.
            const int w = pw * kPreviewHeight / ph;
            Image1->setGeometry((kPreviewWidth - w) / 2, 0, w, kPreviewHeight);
        }
    } else {
        // The picture fits the area, so the fields still hold its own size and the preview can be
        // placed from them.
        MapPreview();
    }
}

void TBackSelectForm::BitBtn1Click() {
    // Confirming without having chosen a file changes nothing, neither in the database nor in the
    // main window.
    if (FPictureFile.isEmpty()) {
        closeFromCode();
        return;
    }
    const std::optional<int> e1 = sizeOf(Edit1), e2 = sizeOf(Edit2);
    if (!e1 || !e2) {
        // The width is asked for first when both are missing, and the focus goes to the field the
        // message names.
        ui::ShowError(e1 ? QStringLiteral("请输入图片高度！") : QStringLiteral("请输入图片宽度！"));
        (e1 ? Edit2 : Edit1)->setFocus();
        return;
    }
    const QImage picture = readOrTell(FPictureFile);
    if (picture.isNull()) {  // the file went away or changed since it was chosen
        closeFromCode();
        return;
    }
    const int mode = Mode();
    // Stored first: a failed write leaves the main window as it was.
    ADOQ_changeimage.close();
    ADOQ_changeimage.setSQL(UQ_changeimage);
    ADOQ_changeimage.setParam(QStringLiteral("filename"), FPictureFile);
    ADOQ_changeimage.setParam(QStringLiteral("width"), *e1);
    ADOQ_changeimage.setParam(QStringLiteral("height"), *e2);
    ADOQ_changeimage.setParam(QStringLiteral("list"), mode);
    try {
        ADOQ_changeimage.execSQL();
    } catch (const db::Error& e) {
        ui::ShowError(e.message());
        // The window stays open with the entries intact, so the operator can try again or cancel.
        return;
    }

    const int a = AreaWidth(), v = AreaHeight();
    const int pw = picture.width(), ph = picture.height();
    QRect bounds;
    // A size that fits is centred in the area and then moved right by 170. For 450 × 300 in 630 ×
    // 550 the left edge is 90 + 170 = 260 and the top 125.
    if (*e1 <= a && *e2 <= v)
        bounds = QRect((a - *e1) / 2 + 170, (v - *e2) / 2, *e1, *e2);
    else if (pw / ph > a / v)  // the main window became smaller since the sizes were entered
        bounds = QRect(170, (v - *e2) / 2, a, ph * a / pw);
    else
        bounds = QRect((a - *e1) / 2 + 170, 50, pw * v / ph, v);
    QLabel* image = mainForm->Image5;
    image->setPixmap(QPixmap::fromImage(picture));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // SelectMode keeps this flag on the preview, so copying it carries the chosen mode over. In
    // mode 1 the top-left alignment set above decides which corner stays visible.
    image->setScaledContents(Image1->hasScaledContents());
    image->setGeometry(bounds);
    closeFromCode();
}

void TBackSelectForm::BitBtn2Click() { closeFromCode(); }
