#include "model/records/ConvertisseursVersion.h"

#include "core/base/Conteneurs.h"
#include "model/records/ZudDonnee.h"

namespace qv {

namespace {
[[noreturn]] void LeverIntrouvable() { throw EListError("Elément introuvable"); }

TRef<IResultat> ErreurDe(const std::exception& E) { return NouvelleErreur((std::string(E.what()))); }
}  // namespace

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  if (!FTranslations.emplace(AAncienneValeur, ANouvelleValeur).second) throw EListError("Doublons non autorisés");
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienneValeur) {
  if (AAncienneValeur == 0) return 0;
  const auto L = FTranslations.find(AAncienneValeur);
  return L == FTranslations.end() ? 0 : L->second;
}

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() {
  FConvertisseursPostTable.clear();
  FDictionnaire.clear();
}

bool TDictionnaireConvertisseurs::Stocker(const std::string& ANom, TObjet* AObjet) {
  std::unique_ptr<TObjet, TLibererObjet> LObjet(AObjet);
  if (FDictionnaire.contains(ANom)) return false;
  FDictionnaire.emplace(ANom, std::move(LObjet));
  return true;
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const std::string& ANom, TObjet* AConvertisseur) {
  const bool LPostLecture = Interroger<IConvertisseurPostLecture>(dynamic_cast<TObjetInterfacable*>(AConvertisseur)).Get();
  Stocker(ANom, AConvertisseur);
  if (LPostLecture) FListeConvertisseursPostLecture.Append(ANom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(const std::string& ANom, TObjet* ATranslateur,
                                                                std::initializer_list<TClasse> AExecuterApres) {
  const bool LPostTable = Interroger<IConvertisseurPostTable>(dynamic_cast<TObjetInterfacable*>(ATranslateur)).Get();
  if (!Stocker(ANom, ATranslateur) || !LPostTable) return;
  for (TClasse C : AExecuterApres) FConvertisseursPostTable[C].push_back(ATranslateur);
}

TObjet* TDictionnaireConvertisseurs::Get(const std::string& ANom) const {
  const auto L = FDictionnaire.find(ANom);
  return L == FDictionnaire.end() ? nullptr : L->second.get();
}

TObjet* TDictionnaireConvertisseurs::GetExistant(const std::string& ANom) const {
  const auto L = FDictionnaire.find(ANom);
  if (L == FDictionnaire.end()) LeverIntrouvable();
  return L->second.get();
}

void TDictionnaireConvertisseurs::Supprimer(const std::string& ANom) {
  TObjet* LObjet = Get(ANom);
  if (!LObjet) return;
  for (auto& [LClasse, LListe] : FConvertisseursPostTable) std::erase(LListe, LObjet);
  FDictionnaire.erase(ANom);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const std::string& ANom) {
  AjouterConvertisseur(ANom, Creer<TTranslateurCardinal>());
}

void TDictionnaireConvertisseurs::AjouterTranslation(const std::string& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
  if (TRef<ITranslateurCardinal> L = Interroger<ITranslateurCardinal>(dynamic_cast<TObjetInterfacable*>(GetExistant(ANom))))
    L->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const std::string& ANom, uint32_t AAncienneValeur) const {
  TRef<ITranslateurCardinal> L = Interroger<ITranslateurCardinal>(dynamic_cast<TObjetInterfacable*>(GetExistant(ANom)));
  return L ? L->Translater(AAncienneValeur) : 0;
}

TRef<IResultat> TDictionnaireConvertisseurs::TraiterPostLecture() {
  TRef<IResultat> LResultat;
  const std::string LMessage = std::string(39, '-') + "\r\nCONVERTISSEURS TraiterPostLecture";
  for (int32_t I = 0; I < FListeConvertisseursPostLecture.Count(); ++I) {
    TRef<IConvertisseurPostLecture> L =
        Interroger<IConvertisseurPostLecture>(dynamic_cast<TObjetInterfacable*>(Get(FListeConvertisseursPostLecture[I])));
    if (!L) continue;
    TRef<IResultat> LErreur;
    try {
      LErreur = L->Executer();
    } catch (const Exception& E) {
      LErreur = ErreurDe(E);
    }
    AjouterErreur(LErreur.Get(), LResultat, LMessage);
  }
  return LResultat;
}

TRef<IResultat> TDictionnaireConvertisseurs::TraiterPostTable(TClasse AXiClass) {
  const auto L = FConvertisseursPostTable.find(AXiClass);
  if (L == FConvertisseursPostTable.end()) return nullptr;
  TRef<IResultat> LResultat;
  for (TObjet* O : std::vector<TObjet*>(L->second))
    if (TRef<IConvertisseurPostTable> C = Interroger<IConvertisseurPostTable>(dynamic_cast<TObjetInterfacable*>(O)))
      AjouterErreur(C->Executer(AXiClass).Get(), LResultat, "Erreurs");
  return LResultat;
}

}  // namespace qv
