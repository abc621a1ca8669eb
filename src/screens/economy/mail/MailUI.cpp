/*
 * Fills the mailbox with a row for each mail when it opens; both opening and removal set the empty
 * mark from the rows left.
 */
#include "screens/economy/mail/MailUI.h"

#include "platform/template/Binder.h"
#include "state/UserManager.h"

REGISTER_COMPONENT(MailUI);

void MailUI::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    BIND_FIELD(_root);
    BIND_FIELD(_empty);
}

void MailUI::OnOpened() {
    Clear();
    for (const MailData& mail : UserManager::GetMail()) _cells.Add(*_root).Initialize(mail);
    _empty->SetActive(_cells.IsEmpty());
}

void MailUI::Remove(MailCellUI& cell) {
    _cells.Remove(cell);
    _empty->SetActive(_cells.IsEmpty());
}
