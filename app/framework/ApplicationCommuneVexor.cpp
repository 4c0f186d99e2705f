#include "app/framework/ApplicationCommuneVexor.h"

#include <filesystem>
#include <optional>

#include "app/configuration/AdminServeurJournalEvenement.h"
#include "app/framework/JournalEvenements.h"
#include "comm/invocation/GestionnaireInterlocuteurs.h"
#include "core/base/Formater.h"
#include "core/serialisation/DocumentXml.h"
#include "core/serialisation/ExtensionsMsxml.h"

namespace qv {

namespace {

constexpr const char* KEspaceEssai = "urn:vexor:verification-xml";

// 0 when the check passes, else the failure code.
int ControlerXml() {
  TDocumentXml LDocument("racine");
  LDocument.Racine().AjouterElement("element").SetTexte("valeur");
  std::string LTexte = LDocument.EnTexte();
  if (LTexte.rfind("<?xml", 0) != 0) return 1;
  // The test element goes in its namespace through the text, as the parser binds it.
  const std::string KElement = "<element>";
  const size_t LPosition = LTexte.find(KElement);
  if (LPosition == std::string::npos) return 1;
  LTexte.replace(LPosition, KElement.size(), std::string("<element xmlns=\"") + KEspaceEssai + "\">");
  const auto LRelu = TDocumentXml::Charger(LTexte);
  if (TExtensionsMsxml::SelectionnerTexte(*LRelu, std::string("xmlns:truc='") + KEspaceEssai + "'",
                                          "//truc:element/text()") != "valeur")
    return 2;
  if (TExtensionsMsxml::SelectionnerTexte(*LRelu, "", "//*[name()='element']/text()") != "valeur") return 3;
  return 0;
}

}  // namespace

void TApplicationCommuneVexor::VerifierMsxml() {
  // Code 0: the XML layer itself raised.
  std::optional<int> LEchec;
  try {
    if (const int LCode = ControlerXml()) LEchec = LCode;
  } catch (const std::exception&) {
    LEchec = 0;
  }
  if (LEchec)
    throw Exception(Formater("Microsoft XML Core Services (MSXML) est introuvable ou trop ancien.\r\nCode = %d", {*LEchec}));
}

void TApplicationCommuneVexor::VerifierInstallation() {
  const TRef<IInformationApplication> LInformation = InformationApplication();
  if (LInformation && LInformation->GetPaysParDefaut()) throw Exception("Installation incorrecte.");
}

void TApplicationCommuneVexor::VerifierIcu() {
  if (!GestionIcu()->EstChargee())
    throw Exception("La bibliothèque ICU (International Components for Unicode) n'est pas chargée.");
}

void TApplicationCommuneVexor::Initialize() {
  TApplicationVexorVcl::Initialize();
  VerifierMsxml();
  VerifierInstallation();
  AjouterExtension(IGestionnaireInterlocuteurs::IID, InterfaceDe<IInterface>(Creer<TGestionnaireInterlocuteurs>()));
  // Both journals need the application's identity and folders; without them there is none.
  const TRef<IDossierSpecial> LDossiers = DossierSpecial();
  const TRef<IInformationApplication> LInformation = InformationApplication();
  if (!LDossiers || !LInformation) return;
  const std::string LJournaux = (std::filesystem::path(LDossiers->DossierDonnees()) / "Journaux").string();
  AjouterExtension(IAdminJournalEvenement::IID, InterfaceDe<IInterface>(Creer<TAdminServeurJournalEvenement>(LJournaux)));
  AjouterExtension(IJournalEvenements::IID,
                   InterfaceDe<IInterface>(Creer<TJournalEvenementsWindows>(LInformation.Get(), CheminJournalSysteme())));
}

void TApplicationCommuneVexor::Finaliser() {
  SupprimerExtension(IJournalEvenements::IID);
  SupprimerExtension(IAdminJournalEvenement::IID);
  SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TApplicationVexorVcl::Finaliser();
}

}  // namespace qv
