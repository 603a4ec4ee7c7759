/*
 * Checks that seams::yesNoAnswer maps the clicked button's role to yes only for AcceptRole and
 * YesRole; every other role in the table, RejectRole and InvalidRole included, counts as no.
 */
#include "WidgetSeams.h"

#include <gtest/gtest.h>

TEST(QtDialogs, TheQuestionAnswersYesOnlyForTheYesButton)
{
    struct Case
    {
        QMessageBox::ButtonRole clicked;
        const char* name;
        bool yes;
    };
    const Case cases[] = {
        { QMessageBox::AcceptRole, "accept (the question's yes button)", true },
        { QMessageBox::YesRole, "yes", true },
        { QMessageBox::RejectRole, "reject (the no button, also Esc and the frame's close)", false },
        { QMessageBox::NoRole, "no", false },
        { QMessageBox::InvalidRole, "none", false },
        { QMessageBox::DestructiveRole, "destructive", false },
        { QMessageBox::ActionRole, "action", false },
        { QMessageBox::HelpRole, "help", false },
        { QMessageBox::ApplyRole, "apply", false },
        { QMessageBox::ResetRole, "reset", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(seams::yesNoAnswer(c.clicked), c.yes) << c.name;
}
