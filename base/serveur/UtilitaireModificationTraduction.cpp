#include "base/serveur/UtilitaireModificationTraduction.h"

#include <algorithm>
#include <cctype>

#include "base/planning/BaseXiQV.h"
#include "base/tables/TableQV_ModificationTraduction.h"

namespace qv {

namespace {

uint32_t PointDeCodeA(const std::string& A, size_t P) {
  const auto O = [&](size_t I) { return I < A.size() ? static_cast<unsigned char>(A[I]) : 0u; };
  const uint32_t C = O(P);
  if (C < 0x80) return C;
  if ((C & 0xE0) == 0xC0) return ((C & 0x1F) << 6) | (O(P + 1) & 0x3F);
  if ((C & 0xF0) == 0xE0) return ((C & 0x0F) << 12) | ((O(P + 1) & 0x3F) << 6) | (O(P + 2) & 0x3F);
  return ((C & 0x07) << 18) | ((O(P + 1) & 0x3F) << 12) | ((O(P + 2) & 0x3F) << 6) | (O(P + 3) & 0x3F);
}

std::string Minuscules(std::string A) {
  std::transform(A.begin(), A.end(), A.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return A;
}
std::string Majuscules(std::string A) {
  std::transform(A.begin(), A.end(), A.begin(), [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
  return A;
}
// Letters and digits belong to words: ASCII ones, the accented Latin letters and the letters
// of other scripts; signs such as "§" or "«" do not.
bool PointDeCodeDeMot(uint32_t C) {
  if (C < 0x80) return std::isalnum(static_cast<int>(C)) || C == '_';
  return (C >= 0xC0 && C <= 0x24F && C != 0xD7 && C != 0xF7) || C >= 0x370;
}
// The code point that ends just before APosition, and the one that starts at it.
uint32_t PointDeCodeAvant(const std::string& A, size_t APosition) {
  size_t D = APosition;
  while (D > 0 && (static_cast<unsigned char>(A[D - 1]) & 0xC0) == 0x80) --D;
  if (D > 0) --D;
  return PointDeCodeA(A, D);
}

std::string Ajuster(const std::string& AOccurrence, const std::string& ARemplacement) {
  const bool LLettres = std::any_of(AOccurrence.begin(), AOccurrence.end(), [](unsigned char C) { return std::isalpha(C); });
  if (LLettres && AOccurrence == Majuscules(AOccurrence) && AOccurrence.size() > 1) return Majuscules(ARemplacement);
  if (!AOccurrence.empty() && std::islower(static_cast<unsigned char>(AOccurrence[0]))) {
    std::string L = ARemplacement;
    const auto It = std::find_if(L.begin(), L.end(), [](unsigned char C) { return std::isalpha(C); });
    if (It != L.end()) *It = static_cast<char>(std::tolower(static_cast<unsigned char>(*It)));
    return L;
  }
  return ARemplacement;
}

std::string Trim(const std::string& A) {
  const size_t D = A.find_first_not_of(" \t\r\n");
  if (D == std::string::npos) return {};
  return A.substr(D, A.find_last_not_of(" \t\r\n") - D + 1);
}

}  // namespace

std::string RemplacerMotsEntiers(const std::string& ATexte, const std::string& AMot, const std::string& ARemplacement) {
  if (AMot.empty()) return ATexte;
  const std::string LTexte = Minuscules(ATexte);
  const std::string LMot = Minuscules(AMot);
  std::string L;
  size_t LDebut = 0;
  for (size_t P = LTexte.find(LMot); P != std::string::npos; P = LTexte.find(LMot, P + 1)) {
    const size_t F = P + LMot.size();
    const bool LEntier = (P == 0 || !PointDeCodeDeMot(PointDeCodeAvant(ATexte, P))) &&
                         (F == LTexte.size() || !PointDeCodeDeMot(PointDeCodeA(ATexte, F)));
    if (!LEntier || P < LDebut) continue;
    L += ATexte.substr(LDebut, P - LDebut);
    L += Ajuster(ATexte.substr(P, LMot.size()), ARemplacement);
    LDebut = F;
  }
  return L + ATexte.substr(LDebut);
}

std::string AppliquerModificationTraduction(const std::string& AValeur, const std::string& AValeurDefaut,
                                            const std::string& AValeurModifiee, bool AAvecRemplacement) {
  if (AValeurDefaut.empty() || Minuscules(AValeur).find(Minuscules(AValeurDefaut)) == std::string::npos) return AValeur;
  std::string LRemplacement;
  if (Minuscules(Trim(AValeur)) == Minuscules(AValeurDefaut))
    LRemplacement = AValeurModifiee;
  else if (AAvecRemplacement)
    LRemplacement = "[" + AValeurModifiee + "]";
  else
    LRemplacement = AValeurDefaut + " [" + AValeurModifiee + "]";
  return RemplacerMotsEntiers(AValeur, AValeurDefaut, LRemplacement);
}

void TAppelModifierValeur::ModifierValeur(std::string& AValeur, uint16_t AIdLangue) {
  TXiModificationTraduction* LTable = FBaseXiQV.Table<TXiModificationTraduction>();
  const bool LAvecRemplacement =
      FBaseXiQV.FParametresModificationTraduction && FBaseXiQV.FParametresModificationTraduction->GetAvecRemplacement();
  if (LTable)
    for (uint32_t N : LTable->ListeParLangue(std::to_string(AIdLangue))) {
      const TypeModificationTraduction& M = LTable->ArticleExistant(N);
      AValeur = AppliquerModificationTraduction(AValeur, M.ValeurDefaut, M.ValeurModifiee, LAvecRemplacement);
    }
  for (size_t P = AValeur.find("$R§"); P != std::string::npos; P = AValeur.find("$R§", P))
    AValeur.erase(P, std::string("$R§").size());
}

void TModificationTraductionQV::ModifierTraductions(TBaseXiQV& ABaseXiQV, IProgression* AProgression,
                                                    IDictionnaireTraductions* ADictionnaire) {
  struct TFin {
    IProgression* P;
    ~TFin() {
      if (P) P->Terminer();
    }
  } LFin{AProgression};
  if (AProgression) AProgression->Demarrer();
  TRef<IDictionnaireTraductions> LDictionnaire(ADictionnaire);
  if (!LDictionnaire) LDictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
  if (!LDictionnaire) return;
  TRef<TAppelModifierValeur> LAppel(Creer<TAppelModifierValeur>(ABaseXiQV));
  for (uint16_t LLangue : LDictionnaire->Langues()) LDictionnaire->PersonnaliserTraductions(LAppel.Get(), LLangue);
}

}  // namespace qv
