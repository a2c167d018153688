/*
 * Each answerer the constructor installs logs what the program asked and the window it would open
 * over into the public vectors, runs whileShown, then returns the next scripted answer, tracked by
 * its own counter. Past the scripted answers, an open or save returns an empty path and the save
 * question returns Cancel. Destroying the script installs the guard in its place.
 */
#include "support/dialog_script.h"

#include <gtest/gtest.h>

namespace testsupport {

DialogScript::DialogScript()
{
    platform::DialogAnswers answers;
    answers.open = [this](const platform::FileType& type, QWidget* over) {
        openTypes.push_back(type.name);
        windows.push_back(over);
        shown();
        // The counter advances even past the scripted answers, so opens counts every dialog shown,
        // not only answered ones.
        const size_t i = static_cast<size_t>(opens++);
        return i < openAnswers.size() ? openAnswers[i] : QString();
    };
    answers.save = [this](const platform::FileType&, const QString& defaultName, const QString& startFolder,
                          QWidget* over) {
        saveDefaultNames.push_back(defaultName);
        windows.push_back(over);
        shown();
        // This is pushed after shown(), so a whileShown callback sees this save's default name but
        // not yet its folder.
        saveFolders.push_back(startFolder);
        const size_t i = static_cast<size_t>(saves++);
        return i < saveAnswers.size() ? saveAnswers[i] : QString();
    };
    answers.saveChanges = [this](const platform::SaveQuestionTexts& texts, QWidget* over) {
        questions.push_back(texts.question);
        windows.push_back(over);
        shown();
        const size_t i = static_cast<size_t>(saveChangesAsked++);
        return i < saveChangesAnswers.size() ? saveChangesAnswers[i] : platform::SaveAnswer::Cancel;
    };
    answers.failure = [this](const QString& text, QWidget* over) {
        failures.push_back(text);
        failureWindows.push_back(over);
        windows.push_back(over);
        shown();
    };
    platform::setDialogAnswers(std::move(answers));
}

DialogScript::~DialogScript() { guardUnansweredMessages(); }

void guardUnansweredMessages()
{
    platform::DialogAnswers answers;
    answers.failure = [](const QString& text, QWidget*) {
        ADD_FAILURE() << "a message no test answered: " << text.toStdString();
    };
    platform::setDialogAnswers(std::move(answers));
}

} // namespace testsupport
