#include "web/configuration/StockageConnexionServeurPourMaj.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "comm/transport/LancementADistance.h"
#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"
#include "core/serialisation/XMLUtils.h"
#include "model/domains/Calendrier.h"

namespace qv {

namespace {

constexpr char KSection[] = "PARAMETRESCONNEXIONCLIENTPOURMAJ";
constexpr int32_t KVersionSection = 2;
constexpr char KExecutable[] = "EXECUTABLE";
constexpr char KLocalisation[] = "Localisation";

// The executable's element of the section; the path is compared as a value, never put into
// an expression.
std::optional<TElementXml> ElementExecutable(TElementXml ASection, const std::string& AExecutable) {
  for (TElementXml& L : ASection.Elements())
    if (L.Nom() == KExecutable && L.GetAttribut(KLocalisation) == AExecutable) return L;
  return std::nullopt;
}

}  // namespace

TStockageConnexionServeurPourMaj::TStockageConnexionServeurPourMaj(TRef<IPersistanceParametresApplicatif> AParametres,
                                                                   const std::string& AExecutable)
    : TAvecInterfaces(true),
      FParametres(std::move(AParametres)),
      FExecutable(EnMinuscules(AExecutable.empty() ? ExecutableCourant() : AExecutable)) {
  Lire();
}

std::string TStockageConnexionServeurPourMaj::ExecutableCourant() {
  const std::string LChemin = TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant()
                                  ? TSingletonLancementADistance::ExeOriginalDistant()
                                  : TLigneDeCommande::CheminExecutable();
  std::error_code LErreur;
  const std::filesystem::path L = std::filesystem::absolute(LChemin, LErreur);
  return EnMinuscules(LErreur ? LChemin : L.lexically_normal().string());
}

std::string TStockageConnexionServeurPourMaj::DateEnTexte(TDateTime ADate) {
  double LJour = std::floor(ADate);
  auto LSecondes = static_cast<int32_t>(std::lround((ADate - LJour) * 86400.0));
  if (LSecondes >= 86400) {
    LJour += 1;
    LSecondes -= 86400;
  }
  return FormaterDate(LJour, "dd/mm/yyyy") +
         Formater(" %.2d:%.2d:%.2d", {LSecondes / 3600 % 24, LSecondes / 60 % 60, LSecondes % 60});
}

TDateTime TStockageConnexionServeurPourMaj::TexteEnDate(const std::string& ATexte) {
  int J, M, A, H, N, S, LFin = 0;
  if (std::sscanf(ATexte.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &J, &M, &A, &H, &N, &S, &LFin) != 6 ||
      static_cast<size_t>(LFin) != ATexte.size() || H > 23 || N > 59 || S > 59 || H < 0 || N < 0 || S < 0)
    return 0;
  TDateTime LDate = 0;
  if (!EssayerEncoderDate(A, M, J, LDate)) return 0;
  return LDate + (H * 3600 + N * 60 + S) / 86400.0;
}

void TStockageConnexionServeurPourMaj::Lire() {
  FMemorise = false;
  FAdresseServeur.clear();
  FPortTcpServeur = 0;
  FDateDetectionRetard = 0;
  std::optional<TElementXml> LSection;
  bool LModele = false;
  int32_t LVersion = 0;
  if (!FParametres->AtteindreNoeud(KSection, LSection, LModele, LVersion) || LModele) return;
  const std::optional<TElementXml> L = ElementExecutable(*LSection, FExecutable);
  if (!L) return;
  FMemorise = TXMLUtils::ValeurBool(*L, "INFOSMEMORISEES", false);
  FAdresseServeur = TXMLUtils::ValeurTexte(*L, "ADRESSESERVEUR", "");
  const uint32_t LPort = TXMLUtils::ValeurCardinal(*L, "PORTTCPSERVEUR", 0);
  FPortTcpServeur = LPort <= UINT16_MAX ? static_cast<uint16_t>(LPort) : 0;
  FDateDetectionRetard = TexteEnDate(TXMLUtils::ValeurTexte(*L, "DATEDETECTIONRETARD", ""));
}

void TStockageConnexionServeurPourMaj::Ecrire(bool AConserver) {
  if (FMemorise) {
    TElementXml LSection = FParametres->AjouterNoeud(KSection, KVersionSection, false);
    if (std::optional<TElementXml> L = ElementExecutable(LSection, FExecutable)) L->Supprimer();
    if (AConserver) {
      TElementXml L = TXMLUtils::AjouterNoeudFils(LSection, KExecutable);
      TXMLUtils::AffecterAttribut(L, KLocalisation, FExecutable);
      TXMLUtils::AjouterNoeudBool(L, "INFOSMEMORISEES", FMemorise);
      TXMLUtils::AjouterNoeudTexte(L, "ADRESSESERVEUR", FAdresseServeur);
      TXMLUtils::AjouterNoeudCard(L, "PORTTCPSERVEUR", FPortTcpServeur);
      TXMLUtils::AjouterNoeudTexte(L, "DATEDETECTIONRETARD", DateEnTexte(FDateDetectionRetard));
    }
  }
  if (!FParametres->EcrireFichier()) throw Exception("Écriture impossible du fichier des paramètres de l'application.");
}

void TStockageConnexionServeurPourMaj::MemoriserServeur(const std::string& AAdresse, uint16_t APort) {
  FAdresseServeur = AAdresse;
  FPortTcpServeur = APort;
  FMemorise = true;
  Ecrire(true);
}

bool TStockageConnexionServeurPourMaj::TryGetDateDetectionRetard(TDateTime& ADate) {
  ADate = FDateDetectionRetard;
  return FDateDetectionRetard != 0;
}

void TStockageConnexionServeurPourMaj::EffacerDetectionRetard() {
  if (FDateDetectionRetard == 0) return;
  FDateDetectionRetard = 0;
  Ecrire(true);
}

void TStockageConnexionServeurPourMaj::NoterDetectionRetard() {
  if (FDateDetectionRetard != 0) return;
  FDateDetectionRetard = Maintenant();
  Ecrire(true);
}

void TStockageConnexionServeurPourMaj::OublierServeur() { Ecrire(false); }

}  // namespace qv
