#pragma once
// A grid host for tests and tools without a screen: every answer is set
// beforehand, everything asked of it is recorded.
#include "common/Rueckmeldung.h"
#include "grid/Grid_Host.h"
#include "platform/Shell_Start.h"

class Scripted_Grid_Host : public Grid_Host {
public:
    // What the user chooses in the menu; none: the menu is dismissed.
    std::function<QString(Grid_Menu&)> Menu;
    // What the user does in the column dialog; none: the dialog is cancelled.
    std::function<void(Spalten_Auswahl&, Grid_Model&)> Column_Dialog;
    // The clipboard; none: the text is kept in Clipboard_Text.
    std::function<bool(const QString&)> Clipboard;
    QString Clipboard_Text;
    // The shell; none: the opened files are recorded in Opened.
    Shell_Start* Shell_Script = nullptr;
    QStringList Opened;
    // Every pointer set, in order.
    std::vector<int32_t> Pointers;
    QDateTime Clock = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    QString Project_File, Temp;
    // The caption table; none: every key has no caption of its own.
    std::function<QString(const QString&)> Captions;
    // Progress and cancel; none: nobody watches.
    Rückmeldung* Feedback_Script = nullptr;

    QString Show_Menu(Grid_Menu& menu) override { return Menu ? Menu(menu) : QString(); }
    void Show_Column_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list) override
    {
        if (Column_Dialog) Column_Dialog(auswahl, list);
    }
    bool Set_Clipboard(const QString& text) override
    {
        if (Clipboard) return Clipboard(text);
        Clipboard_Text = text;
        return true;
    }
    Shell_Start& Shell() override { return Shell_Script ? *Shell_Script : recorder_; }
    void Set_Mouse_Pointer(int32_t pointer) override { Pointers.push_back(pointer); }
    QDateTime Now() const override { return Clock; }
    QString Massen_Datei() const override { return Project_File; }
    QString Path_Temp() const override { return Temp; }
    QString Column_Caption(const QString& key) const override { return Captions ? Captions(key) : QString(); }
    Rückmeldung& Feedback() override { return Feedback_Script ? *Feedback_Script : none_; }

private:
    class Recorder final : public Shell_Start {
    public:
        explicit Recorder(QStringList& opened) : opened_(opened) {}
        int32_t Open_Document(const QString&, const QString& file, const QString&, int64_t& process_id,
                              Öffner_Fehlschlag) override
        {
            opened_ << file;
            process_id = 0;
            return Erfolg;
        }
        int32_t Start_Program(const QString& program, const QStringList&, const QString&, int64_t& process_id) override
        {
            opened_ << program;
            process_id = 0;
            return Erfolg;
        }

    private:
        QStringList& opened_;
    };
    Recorder recorder_{Opened};
    Keine_Rückmeldung none_;
};
