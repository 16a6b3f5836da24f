#pragma once
// The confirmation dialog hands each answer to the self-inspection screen's lbldelete_type
// ("OK" for 확인, the empty text for 취소), loading the screen hidden when it is not loaded.
// The dialogs know no screen: this registers the self-inspection screen as the receiver.
namespace inspection {

void registerHandover();

}  // namespace inspection
