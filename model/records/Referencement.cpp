#include "model/records/Referencement.h"

#include <algorithm>

#include "model/records/IndexComparaison.h"
#include "model/records/XiClientServeur.h"

namespace qv {

namespace {

std::string NomClasse(const TXiClientServeur_* ATable) { return ATable ? ATable->NomTable() : "NIL"; }

}  // namespace

TListeValInterdites::~TListeValInterdites() {
  // Iterative, so that a long list does not recurse once per node.
  TListeValInterdites* L = std::exchange(FNext, nullptr);
  while (L) {
    TListeValInterdites* LSuivant = std::exchange(L->FNext, nullptr);
    TObjet::Liberer(L);
    L = LSuivant;
  }
}

bool TListeValInterdites::Contient(uint32_t AValeur) const {
  for (const TListeValInterdites* L = this; L; L = L->FNext)
    if (L->FValeur == AValeur) return true;
  return false;
}

std::string TReferencement::ToStringAvecNumeros(TypeNumeros ANumeros) const {
  std::string L = ToString() + "[";
  for (size_t I = 0; I < ANumeros.size(); ++I) L += (I ? ", " : "") + std::to_string(ANumeros[I]);
  return L + "]";
}

// Common implementation ---------------------------------------------------------------------

TImplReferencement::TImplReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, bool ANullAutorise,
                                       bool AParIdent, std::vector<const TInfoChamp*> AChampsRecherche)
    : TReferencement(AOwner, AChamp),
      FNullAutorise(ANullAutorise),
      FParIdent(AParIdent),
      FIndexRecherche_(AOwner->IndexRecherche(AChampsRecherche)),
      FNbChamps(static_cast<int32_t>(AChampsRecherche.size())) {}

TImplReferencement::~TImplReferencement() = default;

uint32_t TImplReferencement::ValeurBrute(const void* ARecord) const {
  return TCustomXi::LireCardinalChamp(ARecord, FChamp->Offset());
}

uint32_t TImplReferencement::NumeroCible(const void* ARecord) const {
  const uint32_t LValeur = ValeurBrute(ARecord);
  if (!FParIdent) return LValeur;
  TXiClientServeur_* LCible = TableCible(ARecord);
  return LCible ? LCible->NumeroDeIdent(LValeur) : 0;
}

bool TImplReferencement::EstValide(const void* ARecord, bool ASansValeursInterdites) const {
  TXiClientServeur_* LCible = TableCible(ARecord);
  if (!LCible) return true;
  const uint32_t LValeur = ValeurBrute(ARecord);
  if (LValeur == 0) return FNullAutorise;
  const uint32_t LNumero = FParIdent ? LCible->NumeroDeIdent(LValeur) : LValeur;
  if (FParIdent ? LNumero == 0 : !LCible->Existe(LNumero)) return false;
  if (ASansValeursInterdites) return true;
  const TListeValInterdites* LInterdites = ValeursInterdites(ARecord);
  return !LInterdites || !LInterdites->Contient(LNumero);
}

std::string TImplReferencement::ToString() const {
  std::string LDrapeaux;
  if (FParIdent) LDrapeaux = "par_ident";
  if (FNullAutorise) LDrapeaux += LDrapeaux.empty() ? "null_ok" : ", null_ok";
  if (!LDrapeaux.empty()) LDrapeaux = "(" + LDrapeaux + ") ";
  return NomClasse(FOwner) + " : " + LDrapeaux + FChamp->NomChamp() + " -> " + NomCible();
}

uint32_t TImplReferencement::ValeurCherchee(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle) const {
  return FParIdent && ANumeroArticle != 0 ? ATableDest->IdentDeNumero(ANumeroArticle) : ANumeroArticle;
}

void TImplReferencement::AjouterNumerosDeCle(const void* AScratch, uint32_t AExclu, TypeListe<uint32_t>& AListe) const {
  for (uint32_t N : FIndexRecherche_->NumerosDeCle(AScratch, FNbChamps))
    if (N != AExclu) AListe.Append(N);
}

// Fixed target ------------------------------------------------------------------------------

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                           TXiClientServeur_* ATableDest, bool ANullAutorise)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, false, {AChamp}), FTableDest(ATableDest) {}

TReferencementSimple* TReferencementSimple::CreateParIdent(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                                           TXiClientServeur_* ATableDest, bool ANullAutorise) {
  auto* L = Creer<TReferencementSimple>(AOwner, AChamp, ATableDest, ANullAutorise);
  L->SetParIdent(true);
  return L;
}

TReferencementSimple::~TReferencementSimple() { LibererValeursInterdites(); }

TXiClientServeur_* TReferencementSimple::TableCible(const void*) const { return FTableDest; }

void TReferencementSimple::TransformerReference(void* ARecord, const TTraducteurReference& ATraducteur) {
  if (!FTableDest) return;
  const uint32_t LNumero = NumeroCible(ARecord);
  const uint32_t LValeur = ATraducteur(FTableDest, LNumero, FParIdent, FNullAutorise,
                                       [this](TClasse A, TClasse N) { return AccepterClasseCible(A, N); });
  TCustomXi::EcrireCardinalChamp(ARecord, FChamp->Offset(), LValeur);
}

bool TReferencementSimple::AccepterClasseCible(TClasse AAncienneClasse, TClasse ANouvelleClasse) {
  return AAncienneClasse == ANouvelleClasse;
}

bool TReferencementSimple::EstAutoReference() const { return FOwner == FTableDest; }

void TReferencementSimple::Initialiser() {
  if (FTableDest) FTableDest->AjouterReferencant(this);
}

bool TReferencementSimple::MemeReference(const void* ARecord1, const void* ARecord2) const {
  return ValeurBrute(ARecord1) == ValeurBrute(ARecord2);
}

std::vector<TXiClientServeur_*> TReferencementSimple::TablesCibles() const { return {FTableDest}; }

void TReferencementSimple::LibererValeursInterdites() { TObjet::Liberer(std::exchange(FValsInterdites, nullptr)); }

TypeListe<uint32_t> TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                                  bool AIgnorerAutoreference) const {
  TypeListe<uint32_t> L;
  if (!ATableDest || FTableDest != ATableDest) return L;
  const uint32_t LExclu = AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0;
  TBufferTmpXi LScratch(*FOwner);
  TCustomXi::EcrireCardinalChamp(LScratch.Get(), FChamp->Offset(), ValeurCherchee(ATableDest, ANumeroArticle));
  AjouterNumerosDeCle(LScratch.Get(), LExclu, L);
  return L;
}

const TListeValInterdites* TReferencementSimple::ValeursInterdites(const void*) const { return FValsInterdites; }

std::string TReferencementSimple::NomCible() const { return NomClasse(FTableDest); }

// Genre associations ------------------------------------------------------------------------

void TAssocParGenreValeurEtTable::AssocierOrdinal(const TInfoType* AInfosGenre, uint8_t AOrdinal,
                                                  TXiClientServeur_* ATable) {
  auto It = FAssoc.find(AInfosGenre);
  if (It == FAssoc.end()) {
    const int32_t LNombre = AInfosGenre->Maximum - AInfosGenre->Minimum + 1;
    It = FAssoc.emplace(AInfosGenre, std::vector<TXiClientServeur_*>(static_cast<size_t>(std::max(LNombre, 0)))).first;
  }
  if (AOrdinal >= It->second.size()) throw ERangeError("Valeur de genre hors limites : " + std::to_string(AOrdinal));
  It->second[AOrdinal] = ATable;
}

std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::Tables(const TInfoType* AInfosGenre) const {
  const auto It = FAssoc.find(AInfosGenre);
  return It == FAssoc.end() ? std::vector<TXiClientServeur_*>{} : It->second;
}

// Target chosen by genre --------------------------------------------------------------------

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, const TInfoType* AInfosGenre,
                                               const TInfoChamp* AChamp, const TInfoChamp* AChampGenre,
                                               bool ANullAutorise)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, false, {AChampGenre, AChamp}),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(AInfosGenre),
      FTables(AOwner->AssocGenres() ? AOwner->AssocGenres()->Tables(AInfosGenre) : std::vector<TXiClientServeur_*>{}) {
  FMaxValGenre = static_cast<int32_t>(FTables.size());
  FValsInterdites.assign(FTables.size(), nullptr);
}

TReferencementParGenre::~TReferencementParGenre() { LibererValeursInterdites(); }

namespace {
void EcrireGenre(void* ARecord, const TInfoChamp& AChamp, uint8_t AGenre) {
  if (AChamp.Size() == 4)
    TCustomXi::EcrireCardinalChamp(ARecord, AChamp.Offset(), AGenre);
  else
    TCustomXi::EcrireOctetChamp(ARecord, AChamp.Offset(), AGenre);
}
}  // namespace

// A genre kept in an Integer (shared tables) is its low byte; a value beyond a byte names no
// table rather than the table of its low byte.
uint8_t TReferencementParGenre::Genre(const void* ARecord) const {
  if (FChampGenre->Size() == 4) {
    const uint32_t L = TCustomXi::LireCardinalChamp(ARecord, FChampGenre->Offset());
    return L > 0xFF ? 0xFF : static_cast<uint8_t>(L);
  }
  return TCustomXi::LireOctetChamp(ARecord, FChampGenre->Offset());
}

TXiClientServeur_* TReferencementParGenre::TableCible(const void* ARecord) const {
  const uint8_t G = Genre(ARecord);
  return G < FMaxValGenre ? FTables[G] : nullptr;
}

void TReferencementParGenre::TransformerReference(void* ARecord, const TTraducteurReference& ATraducteur) {
  TXiClientServeur_* LCible = TableCible(ARecord);
  if (!LCible) return;
  const uint32_t LNumero = NumeroCible(ARecord);
  FAvecTransfo = false;
  const uint32_t LValeur = ATraducteur(LCible, LNumero, FParIdent, FNullAutorise,
                                       [this](TClasse A, TClasse N) { return AccepterClasseCible(A, N); });
  TCustomXi::EcrireCardinalChamp(ARecord, FChamp->Offset(), LValeur);
  if (FAvecTransfo) EcrireGenre(ARecord, *FChampGenre, FGenreCibleTransfo);
}

bool TReferencementParGenre::AccepterClasseCible(TClasse AAncienneClasse, TClasse ANouvelleClasse) {
  FGenreCibleTransfo = 0;
  FAvecTransfo = false;
  if (AAncienneClasse == ANouvelleClasse) return false;
  for (size_t G = 0; G < FTables.size(); ++G)
    if (FTables[G] && FTables[G]->ClasseTable() == ANouvelleClasse) {
      FGenreCibleTransfo = static_cast<uint8_t>(G);
      FAvecTransfo = true;
      return true;
    }
  return false;
}

bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

void TReferencementParGenre::Initialiser() {
  // Once per table, however many genre values designate it: the table's questions go over
  // its referencing references, and a repeated one would count its articles twice.
  for (size_t I = 0; I < FTables.size(); ++I)
    if (FTables[I] && std::find(FTables.begin(), FTables.begin() + static_cast<std::ptrdiff_t>(I), FTables[I]) ==
                          FTables.begin() + static_cast<std::ptrdiff_t>(I))
      FTables[I]->AjouterReferencant(this);
}

bool TReferencementParGenre::MemeReference(const void* ARecord1, const void* ARecord2) const {
  return ValeurBrute(ARecord1) == ValeurBrute(ARecord2) && Genre(ARecord1) == Genre(ARecord2);
}

std::vector<TXiClientServeur_*> TReferencementParGenre::TablesCibles() const { return FTables; }

void TReferencementParGenre::LibererValeursInterdites() {
  for (TListeValInterdites*& L : FValsInterdites) TObjet::Liberer(std::exchange(L, nullptr));
}

TypeListe<uint32_t> TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ATableDest,
                                                                    uint32_t ANumeroArticle,
                                                                    bool AIgnorerAutoreference) const {
  TypeListe<uint32_t> L;
  if (!ATableDest || std::find(FTables.begin(), FTables.end(), ATableDest) == FTables.end()) return L;
  const uint32_t LExclu = AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0;
  TBufferTmpXi LScratch(*FOwner);
  TCustomXi::EcrireCardinalChamp(LScratch.Get(), FChamp->Offset(), ValeurCherchee(ATableDest, ANumeroArticle));
  for (int32_t G = 0; G < FMaxValGenre; ++G) {
    if (FTables[static_cast<size_t>(G)] != ATableDest) continue;
    EcrireGenre(LScratch.Get(), *FChampGenre, static_cast<uint8_t>(G));
    AjouterNumerosDeCle(LScratch.Get(), LExclu, L);
  }
  return L;
}

const TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* ARecord) const {
  const uint8_t G = Genre(ARecord);
  return G < FMaxValGenre ? FValsInterdites[G] : nullptr;
}

std::string TReferencementParGenre::NomCible() const { return "Table du genre " + FChampGenre->NomChamp(); }

}  // namespace qv
