#pragma once

#include "TempFolder.h"
#include "mainwindow/Main.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MainMenu.h"
#include "platform/ui/Memo.h"
#include "platform/ui/OpenDialog.h"
#include "tests/support/LogLine.h"
#include "tests/support/MessageBoxRecorder.h"

#include <QFile>
#include <QFileDialog>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace svo::test {

// A daily log over three years with two variables; Temp has no unit.
inline std::string RainLog() {
    return "Rain at the test site\r\nsecond line\r\n-\r\n" + Line({"year", "month", "mday", "Rain", "Temp"}) +
           Line({"-", "-", "-", "mm", "none"}) + Line({"2000", "1", "1", "0.5", "3"}) +
           Line({"2001", "6", "1", "2", "18"}) + Line({"2002", "12", "31", "1", "-2"});
}

// Refused by the reader: no separator line.
inline std::string RejectedLog() {
    return "Only a description\r\nand no separator\r\n";
}

// The main window with the error boxes recorded and a folder for log files.
class MainWindowTest : public ::testing::Test {
protected:
    ~MainWindowTest() override {
        TOpenDialog::SetAnswer({});
        form.reset();
    }

    // Started with arguments given as text.
    TMainForm& Create(const QStringList& arguments = {}) {
        std::vector<std::string> bytes;
        for (const QString& argument : arguments) {
            bytes.push_back(QFile::encodeName(argument).toStdString());
        }
        return Create(bytes);
    }

    TMainForm& Create(const std::vector<std::string>& arguments) {
        form = CreateMainForm(arguments);
        return *form;
    }

    QString Write(const std::string& name, const std::string& content) {
        return QString::fromStdString(folder.Write(name, content));
    }

    // File > Open with the dialog answered: a path chosen, or cancelled when path is empty.
    void OpenWithDialog(const QString& path) {
        TOpenDialog::SetAnswer([path, this](QFileDialog& dialog) {
            dialogTitle = dialog.windowTitle();
            dialogDirectory = dialog.directory().absolutePath();
            if (path.isEmpty()) {
                return false;
            }
            dialog.selectFile(path);
            return true;
        });
        form->Open1->Click();
    }

    std::vector<QString> BoxTexts() const {
        std::vector<QString> texts;
        for (const auto& box : boxes.Boxes()) {
            texts.push_back(box.Text);
        }
        return texts;
    }

    // No box when box is empty, else one: box itself, or after path when it starts with a blank
    // (" contains invalid data").
    void ExpectBoxFor(const QString& path, const QString& box) const {
        if (box.isEmpty()) {
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            EXPECT_EQ(BoxTexts(), std::vector<QString>{box.startsWith(QLatin1Char(' ')) ? path + box : box});
        }
    }

    QStringList ComboItems() const {
        QStringList items;
        for (int i = 0; i < form->VariablesComboBox->count(); ++i) {
            items.append(form->VariablesComboBox->itemText(i));
        }
        return items;
    }

    QStringList MemoLines() const {
        QStringList lines;
        for (int i = 0; i < form->Memo1->LineCount(); ++i) {
            lines.append(form->Memo1->Line(i));
        }
        return lines;
    }

    TempFolder folder;
    TMessageBoxRecorder boxes;
    std::unique_ptr<TMainForm> form;
    QString dialogTitle;
    QString dialogDirectory;
};

} // namespace svo::test
