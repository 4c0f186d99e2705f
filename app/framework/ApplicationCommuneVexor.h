// The application object shared by the product's programs: on top of the main loop it
// checks the XML library and the installation, then registers the interlocutor manager, the
// administration journal and the system journal, removing them in reverse order.
#pragma once

#include "app/framework/ApplicationVexor.h"

namespace qv {

class TApplicationCommuneVexor : public TApplicationVexorVcl {
public:
  using TApplicationVexorVcl::TApplicationVexorVcl;

  void Initialize() override;
  void Finaliser() override;
  virtual std::string Titre() { return {}; }

  // Raises "La bibliothèque ICU (International Components for Unicode) n'est pas chargée.".
  void VerifierIcu();

protected:
  // The XML layer must write a declaration and select by namespace prefix and by name;
  // otherwise the program cannot read its settings and stops with a coded message.
  static void VerifierMsxml();
  void VerifierInstallation();
  // The system journal's socket.
  virtual std::string CheminJournalSysteme() const { return "/dev/log"; }
};

}  // namespace qv
