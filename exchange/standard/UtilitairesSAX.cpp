#include "exchange/standard/UtilitairesSAX.h"

#include <functional>

#include "core/base/Attente.h"
#include "core/base/Flux.h"
#include "core/base/Formater.h"
#include "platform/BouclePrincipale.h"

namespace qv {

namespace {
constexpr const char* KVendeurParDefaut = "MSXML";

// Runs AFinder over the document, stopped by it at the first element; what it kept is the
// answer, whatever ended the parse.
void ChercherPremierElement(const TSourceEntreeSax& AInput, TTraitementSax& AFinder, std::string& AMessageErreur,
                            TLecteurSax* AReader, const std::function<bool()>& ATrouve) {
  std::string LMessage;
  TPtrLecteurSax LPropre;
  if (!AReader) {
    LPropre = TUtilitairesSAX::GetXMLReader(KVendeurParDefaut, LMessage);
    AReader = LPropre.get();
  }
  if (!AReader) {
    AMessageErreur = LMessage;
    return;
  }
  TGestionnaireErreurSax LErreurs;
  AReader->SetErrorHandler(&LErreurs);
  AReader->SetContentHandler(&AFinder);
  if (TFlux* LFlux = AInput.Flux()) LFlux->SetPosition(0);
  try {
    AReader->Parse(AInput);
  } catch (const EAbort&) {
  } catch (const std::exception& E) {
    if (!ATrouve()) AMessageErreur = E.what();
  }
  AReader->SetContentHandler(nullptr);
  AReader->SetErrorHandler(nullptr);
}
}  // namespace

void TTrouveNoeudRacine::StartElement(const std::string&, const std::string& ALocalName, const std::string&,
                                      const TAttributsSax&) {
  FNoeudRacine = ALocalName;
  FElementVu = true;
  throw EAbort("");
}

void TTrouveNameSpace::StartElement(const std::string& AUri, const std::string&, const std::string&, const TAttributsSax&) {
  FNameSpace = AUri;
  FElementVu = true;
  throw EAbort("");
}

void TCompteurNoeuds::StartElement(const std::string&, const std::string&, const std::string&,
                                   const TAttributsSax& AAttributs) {
  ++FNombreNoeuds;
  FTotal += static_cast<int64_t>(AAttributs.size()) + 1;
  if (FTraiterMessages && FBoucle) FBoucle->TraiterUnTour([](bool, bool) { return true; });
}

TPtrLecteurSax TUtilitairesSAX::GetXMLReader(const std::string& AVendor, std::string& AMessage) {
  if (AVendor == KVendeurParDefaut) return CreerLecteurSaxLibxml2();
  AMessage = Formater("%s n'est pas installé", {AVendor});
  return nullptr;
}

std::string TUtilitairesSAX::NoeudRacine(const TSourceEntreeSax& AInput, std::string& AMessageErreur, TLecteurSax* AReader) {
  TTrouveNoeudRacine LFinder;
  ChercherPremierElement(AInput, LFinder, AMessageErreur, AReader, [&] { return LFinder.FElementVu; });
  return LFinder.FNoeudRacine;
}

std::string TUtilitairesSAX::LireNameSpace(TFlux& AFluxXML, std::string& AMessageErreur, TLecteurSax* AReader) {
  TTrouveNameSpace LFinder;
  ChercherPremierElement(TSourceEntreeSax(AFluxXML), LFinder, AMessageErreur, AReader, [&] { return LFinder.FElementVu; });
  return LFinder.FNameSpace;
}

}  // namespace qv
