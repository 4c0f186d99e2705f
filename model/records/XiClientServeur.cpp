#include "model/records/XiClientServeur.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/base/Formater.h"
#include "core/base/OptionsLibrairies.h"
#include "core/crypto/ComparaisonTextes.h"
#include "model/records/DbgXi.h"

namespace qv {

namespace {

std::string MessageReferencementInvalide(const TReferencements& ARefs) {
  std::string L = "Erreur de référencement";
  if (!GOptionsLibrairies.debug) return L;
  L += " :";
  for (size_t I = 0; I < ARefs.size(); ++I) L += (I ? ", " : " ") + ARefs[I]->ToString();
  return L;
}

std::string MessageCreationImpossible(const TXiClientServeur_* ATable) {
  const std::string LEntete = "Erreur : création de l'article impossible";
  if (!GOptionsLibrairies.debug || !ATable) return LEntete;
  return LEntete + "\n\r" + ATable->NomTable();
}

std::string Hexa(const uint8_t* AOctets, int32_t ATaille) {
  static const char KChiffres[] = "0123456789ABCDEF";
  std::string L;
  for (int32_t I = 0; I < ATaille; ++I) {
    L += " $";
    L += KChiffres[AOctets[I] >> 4];
    L += KChiffres[AOctets[I] & 15];
  }
  return L;
}

}  // namespace

// Exceptions ------------------------------------------------------------------------------

EExceptionReferencementInvalide::EExceptionReferencementInvalide(TReferencements AReferencements)
    : EOperationImpossibleCS(MessageReferencementInvalide(AReferencements)), FReferencements(std::move(AReferencements)) {}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception("Tentative de modification d'un champ protégé (ident)") {}

EExceptionModificationImpossible::EExceptionModificationImpossible()
    : EOperationImpossibleCS("Erreur : modification de l'article impossible") {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXiClientServeur_* ATable)
    : EOperationImpossibleCS(MessageCreationImpossible(ATable)), FTable(ATable) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXiClientServeur_* ATable, uint32_t ANumeroArticle, const TReferencements& AReferencements)
    : EOperationImpossibleCS("Tentative de suppression d'un article référencé"),
      FTable(ATable),
      FNumeroArticle(ANumeroArticle) {
  if (!GOptionsLibrairies.debug || !ATable || AReferencements.empty()) return;
  std::string LMessage = Message() + " :";
  for (TReferencement* R : AReferencements) {
    const TypeListe<uint32_t> L = R->ListeNumerosReferencant(const_cast<TXiClientServeur_*>(ATable), ANumeroArticle, true);
    if (L.IsEmpty()) continue;
    LMessage += (FReferencementsInverses.empty() ? " " : ", ") + R->ToStringAvecNumeros(L.Items());
    FReferencementsInverses.push_back(R);
  }
  SetMessage(LMessage);
}

struct TComparateurChaineChiffreeXi::TCacheClairs {
  struct THachage {
    using is_transparent = void;
    size_t operator()(std::string_view A) const { return std::hash<std::string_view>()(A); }
  };
  std::unordered_map<std::string, std::string, THachage, std::equal_to<>> Clairs;
  // Held so that a new cipher can never take the address of the one the texts came from.
  TRef<IChiffreur> Chiffreur;
};

TComparateurChaineChiffreeXi::TComparateurChaineChiffreeXi(TXiClientServeur_* AXi)
    : FXi(AXi), FCache(std::make_unique<TCacheClairs>()) {}

TComparateurChaineChiffreeXi::~TComparateurChaineChiffreeXi() = default;

TRef<IChiffreur> TComparateurChaineChiffreeXi::GetChiffreur() { return FXi->Chiffreur(); }

const std::string& TComparateurChaineChiffreeXi::Clair(const TypeChaineChiffree& AValeur, const TRef<IChiffreur>& AChiffreur) {
  const TypeOctets& LOctets = AValeur.ValeurChiffree();
  const std::string_view LCle(reinterpret_cast<const char*>(LOctets.data()), LOctets.size());
  if (const auto I = FCache->Clairs.find(LCle); I != FCache->Clairs.end()) return I->second;
  std::string LClair = AValeur.Valeur(AChiffreur);
  return FCache->Clairs.emplace(std::string(LCle), std::move(LClair)).first->second;
}

int32_t TComparateurChaineChiffreeXi::Comparer(const void* A, const void* B) {
  const auto& LA = *static_cast<const TypeChaineChiffree*>(A);
  const auto& LB = *static_cast<const TypeChaineChiffree*>(B);
  if (&LA.ValeurChiffree() == &LB.ValeurChiffree()) return 0;
  const TRef<IChiffreur> LChiffreur = GetChiffreur();
  if (FCache->Chiffreur.Get() != LChiffreur.Get()) {
    FCache->Clairs.clear();
    FCache->Chiffreur = LChiffreur;
  }
  // Emptied before, never between the two look-ups: the first text stays in place.
  if (FCache->Clairs.size() + 2 > KTailleMaxCache) FCache->Clairs.clear();
  const std::string& LClairA = Clair(LA, LChiffreur);
  return ComparerTextes(LClairA, Clair(LB, LChiffreur), coIgnoreCase);
}

std::string TXiClientServeur_::NomTable() const {
  return Classe().Type() == typeid(*this) ? Classe().Nom() : ClassName();
}

// Creation ---------------------------------------------------------------------------------

TXiClientServeur_::TXiClientServeur_(const TypeDescripteurArticle& ADescripteur) : TAvecInterfaces(ADescripteur) {
  const TInfoChamp* LChamp = InfosChamps().GetInfoChamp("Ident");
  if (LChamp && LChamp->TypeInfo() == &InfoType<uint32_t>()) {
    FChampIdent = LChamp;
    FOffsetIdent = LChamp->Offset();
  }
  DonnerComparateursChainesChiffrees();
}

// Indexes and sorts on enciphered strings then order the clear texts, not the stored bytes.
void TXiClientServeur_::DonnerComparateursChainesChiffrees() {
  InfosChampsModifiables().DonnerComparateurAuxChampsSansComparateur(
      InfoType<TypeChaineChiffree>(), InterfaceDe<IComparateurNonType>(Creer<TComparateurChaineChiffreeXi>(this)));
}

void TXiClientServeur_::InitialiserIdent() {
  switch (ModeIndexIdent()) {
    case modeNonIndexe: FIndexParIdent_ = nullptr; break;
    case modeUnique: FIndexParIdent_ = DeclarerIndexIdent(true); break;
    case modeNonUnique: FIndexParIdent_ = DeclarerIndexIdent(false); break;
  }
}

TXiClientServeur_::~TXiClientServeur_() {
  for (TReferencement* R : FReferencements) TObjet::Liberer(R);
  FReferencements.clear();
  FReferencants.clear();
}

void TXiClientServeur_::CopierEtat(TEtatXi& ADestination) const {
  TCustomXi::CopierEtat(ADestination);
  static_cast<TEtatXiClientServeur&>(ADestination).FCompteurIdent = FCompteurIdent - (FIdentEnAttente ? 1 : 0);
}

void TXiClientServeur_::RestaurerEtat(const TEtatXi& ASource) {
  TCustomXi::RestaurerEtat(ASource);
  FCompteurIdent = static_cast<const TEtatXiClientServeur&>(ASource).FCompteurIdent;
}

void TXiClientServeur_::InitialiserReferencements() {
  for (TReferencement* R : FReferencements) R->LibererValeursInterdites();
}

// Idents -----------------------------------------------------------------------------------

uint32_t TXiClientServeur_::IdentDeArticle(const void* ARecord) const {
  return FIndexParIdent_ ? LireCardinalChamp(ARecord, FOffsetIdent) : 0;
}

void TXiClientServeur_::AffecterIdent(void* ARecord, uint32_t AIdent) const {
  if (FIndexParIdent_) EcrireCardinalChamp(ARecord, FOffsetIdent, AIdent);
}

uint32_t TXiClientServeur_::NumeroDeIdent(uint32_t AIdent) {
  if (!FIndexParIdent_) return 0;
  TBufferTmpXi LCle(*this);
  EcrireCardinalChamp(LCle.Get(), FOffsetIdent, AIdent);
  return FIndexParIdent_->NumeroDeCle(LCle.Get(), 1);
}

uint32_t TXiClientServeur_::IdentDeNumero(uint32_t ANumero) const {
  if (!FIndexParIdent_) return 0;
  const void* LContenu = ContenuDeNumero(this, ANumero);
  return LContenu ? LireCardinalChamp(LContenu, FOffsetIdent) : 0;
}

uint32_t TXiClientServeur_::NumeroDeIdentExistant(uint32_t AIdent) {
  if (AIdent == 0) return 0;
  const uint32_t L = NumeroDeIdent(AIdent);
  if (L == 0) throw EExceptionArticleInexistant(this, AIdent);
  return L;
}

uint32_t TXiClientServeur_::IdentDeNumeroExistant(uint32_t ANumero) const {
  if (ANumero == 0) return 0;
  const uint32_t L = IdentDeNumero(ANumero);
  if (L == 0) throw EExceptionArticleInexistant(this, ANumero);
  return L;
}

std::vector<uint32_t> TXiClientServeur_::IdentsDeNumeros(TypeNumeros ANumeros) const {
  std::vector<uint32_t> L;
  L.reserve(ANumeros.size());
  for (uint32_t N : ANumeros) L.push_back(IdentDeNumero(N));
  return L;
}

std::vector<uint32_t> TXiClientServeur_::NumerosParIdent() const {
  return FIndexParIdent_ ? FIndexParIdent_->Numeros() : std::vector<uint32_t>{};
}

uint32_t TXiClientServeur_::IdentLibreDepuis(uint32_t ADepart) {
  uint32_t L = ADepart;
  while (L > 0 && NumeroDeIdent(L) != 0) --L;
  return L;
}

std::string TXiClientServeur_::DebugNumeroEnIdent(uint32_t ANumero) {
  std::vector<std::string> LLignes{Formater("Entrée DebugNumeroEnIdent numero=%d", {static_cast<int64_t>(ANumero)})};
  try {
    const void* LContenu = ContenuDeNumero(this, ANumero);
    if (!LContenu) {
      LLignes.push_back("LPtrContenu = NIL");
      TDbgXi::TracerContenuTable(*this, LLignes, [this](const void* C) { return std::to_string(IdentDeArticle(C)); });
    } else if (IdentDeArticle(LContenu) == 0) {
      LLignes.push_back("TBufferXi.GetNumeroAOffset_ = 0 (" + NomTable() + ")");
      for (const TInfoChamp* C : InfosChamps().GetListeChamps()) {
        if (C->Size() <= 0) continue;
        LLignes.push_back(Formater("  Contenu.%s =%s",
                                   {C->NomChamp(), Hexa(static_cast<const uint8_t*>(LContenu) + C->Offset(), C->Size())}));
      }
    }
    if (!FIndexParIdent_) {
      LLignes.push_back("FIndexParIdent_ = NIL");
    } else {
      LLignes.push_back("  Index par idents :");
      const int32_t LNombre = FIndexParIdent_->Nombre();
      for (int32_t R = 1; R <= LNombre; ++R) {
        const uint32_t N = FIndexParIdent_->NiemeNumero(R);
        const void* C = ContenuDeNumero(this, N);
        LLignes.push_back(Formater("  rang %d, numdurang = %u, numviaarticle = %u, ident = %u",
                                   {static_cast<int64_t>(R), static_cast<int64_t>(N),
                                    static_cast<int64_t>(C ? NumeroDeContenu(C) : 0),
                                    static_cast<int64_t>(C ? IdentDeArticle(C) : 0)}));
      }
    }
  } catch (const std::exception& E) {
    LLignes.push_back(Formater("[DebugNumeroEnIdent Exception] %s", {std::string(E.what())}));
  }
  std::string L;
  for (size_t I = 0; I < LLignes.size(); ++I) L += (I ? "\r\n" : "") + LLignes[I];
  return L;
}

// Writes -----------------------------------------------------------------------------------

uint32_t TXiClientServeur_::AjouterArticle(const void* AContenu) { return TCustomXi::AjouterArticle(AContenu); }

bool TXiClientServeur_::ModifierArticle(uint32_t ANumero, const void* AContenu) {
  return ModifierArticleControle(ANumero, AContenu, 0);
}

bool TXiClientServeur_::SupprimerArticles(TypeNumeros ANumeros) { return TCustomXi::SupprimerArticles(ANumeros); }

uint32_t TXiClientServeur_::Ajouter(const void* ARecord) {
  VerifierReferences(ARecord);
  if (FPersistance) return FPersistance->Ajouter(ARecord);
  // The caller's ident is overwritten: the record is copied so that it stays untouched.
  TBufferTmpXi LCopie(*this);
  CopierContenu(ARecord, LCopie.Get());
  const uint32_t LNumero = AjouterArticleAvecNouvelIdent(LCopie.Get());
  if (LNumero == 0) throw EExceptionCreationImpossible(this);
  return LNumero;
}

uint32_t TXiClientServeur_::AjouterArticleAvecNouvelIdent(void* ARecord) {
  if (!FIndexParIdent_) return AjouterArticle(ARecord);
  const uint32_t LAvant = FCompteurIdent;
  AffecterIdent(ARecord, NouvelIdent());
  // The level's snapshot, taken inside the insertion, must hold the counter from before.
  FIdentEnAttente = true;
  uint32_t LNumero = 0;
  try {
    LNumero = AjouterArticle(ARecord);
  } catch (...) {
    FIdentEnAttente = false;
    throw;
  }
  FIdentEnAttente = false;
  if (LNumero == 0) FCompteurIdent = LAvant;
  return LNumero;
}

void TXiClientServeur_::VerifierAvantModification(uint32_t ANumero, const void* ARecord) const {
  const void* LActuel = ContenuDeNumero(this, ANumero);
  if (!LActuel) throw EExceptionArticleInexistant(this, ANumero);
  TReferencements LInvalides;
  for (TReferencement* R : FReferencements)
    if (!R->MemeReference(LActuel, ARecord) && !R->EstValide(ARecord, false)) LInvalides.push_back(R);
  if (!LInvalides.empty()) throw EExceptionReferencementInvalide(std::move(LInvalides));
  if (IdentDeNumero(ANumero) != IdentDeArticle(ARecord)) throw EExceptionModificationIdent();
}

bool TXiClientServeur_::Modifier(uint32_t ANumero, const void* ARecord) {
  VerifierAvantModification(ANumero, ARecord);
  if (FPersistance) {
    FPersistance->Modifier(ANumero, ARecord);
    return true;
  }
  if (!ModifierArticleControle(ANumero, ARecord, KModifReferenceValideAcceptee)) throw EExceptionModificationImpossible();
  return true;
}

bool TXiClientServeur_::ControlerModification(uint32_t ANumero, const void* ARecord, uint32_t AOptions) const {
  const void* LActuel = ContenuDeNumero(this, ANumero);
  if (!LActuel) return true;
  const bool LValideAccepte = (AOptions & KModifReferenceValideAcceptee) != 0;
  for (TReferencement* R : FReferencements)
    if (!R->MemeReference(ARecord, LActuel) && !(LValideAccepte && R->EstValide(ARecord, false))) return false;
  if ((AOptions & KModifIdentAcceptee) != 0) return true;
  return IdentDeNumero(ANumero) == IdentDeArticle(ARecord);
}

bool TXiClientServeur_::ModifierArticleControle(uint32_t ANumero, const void* ARecord, uint32_t AOptions) {
  if (!ControlerModification(ANumero, ARecord, AOptions)) return false;
  return TCustomXi::ModifierArticle(ANumero, ARecord);
}

void TXiClientServeur_::VerifierAvantSuppression(TypeNumeros ANumeros) {
  if (ANumeros.empty()) return;
  if (ANumeros.size() == 1) {
    const uint32_t N = ANumeros[0];
    if (N != 0 && EstReference(N)) throw EExceptionReferencementArticleSurSuppression(this, N, FReferencants);
    return;
  }
  std::set<uint32_t> LEnsemble;
  const bool LAutoReference =
      std::any_of(FReferencants.begin(), FReferencants.end(), [](const TReferencement* R) { return R->EstAutoReference(); });
  if (LAutoReference) LEnsemble.insert(ANumeros.begin(), ANumeros.end());
  for (TReferencement* R : FReferencants) {
    const bool LAutreTable = R->Owner() != this;
    for (uint32_t N : ANumeros) {
      for (uint32_t P : R->ListeNumerosReferencant(this, N, true))
        if (LAutreTable || !LEnsemble.contains(P)) throw EExceptionReferencementArticleSurSuppression(this, N, FReferencants);
    }
  }
}

bool TXiClientServeur_::Supprimer(TypeNumeros ANumeros) {
  VerifierAvantSuppression(ANumeros);
  if (FPersistance) {
    FPersistance->Supprimer(ANumeros);
    return true;
  }
  return SupprimerArticles(ANumeros);
}

bool TXiClientServeur_::VerifierValeursChamps(const void* AContenu, const std::vector<const TInfoChamp*>& AChamps,
                                              int32_t ALimite) {
  if (!TCustomXi::VerifierValeursChamps(AContenu, AChamps, ALimite)) return false;
  size_t LNombre = AChamps.size();
  if (ALimite > 0 && static_cast<size_t>(ALimite) < LNombre) LNombre = static_cast<size_t>(ALimite);
  const auto LDebut = AChamps.begin(), LFin = LDebut + static_cast<std::ptrdiff_t>(LNombre);
  for (TReferencement* R : FReferencements) {
    if (std::find(LDebut, LFin, R->Champ()) == LFin) continue;
    if (R->EstValide(AContenu, true)) continue;
    if (GOptionsLibrairies.xi.autoriseZeroDansMasqueRecherche && R->NumeroCible(AContenu) == 0) continue;
    return false;
  }
  return true;
}

// References -------------------------------------------------------------------------------

namespace {

// A reference reads its field as a Cardinal and its genre as a byte: any other field would
// be read past its bounds.
const TInfoChamp* ChampVerifie(const TInfoChamp* AChamp, int32_t ATaille) {
  if (AChamp && ((AChamp->TypeKind() != tkInteger && AChamp->TypeKind() != tkEnumeration) || AChamp->Size() != ATaille))
    throw EArgumentInvalide("Type de champ incorrect pour un référencement : " + AChamp->NomChamp());
  return AChamp;
}

}  // namespace

void TXiClientServeur_::DeclarerReferencement(const std::string& ANomChamp, TXiClientServeur_* ATableDest,
                                              bool ANullAutorise) {
  for (const TInfoChamp* C : InfosChamps().GetChamps(ANomChamp))
    if (ChampVerifie(C, 4)) AjouterReferencement(Creer<TReferencementSimple>(this, C, ATableDest, ANullAutorise));
}

void TXiClientServeur_::DeclarerReferencementParIdent(const std::string& ANomChamp, TXiClientServeur_* ATableDest,
                                                      bool ANullAutorise) {
  for (const TInfoChamp* C : InfosChamps().GetChamps(ANomChamp))
    if (ChampVerifie(C, 4)) AjouterReferencement(TReferencementSimple::CreateParIdent(this, C, ATableDest, ANullAutorise));
}

void TXiClientServeur_::DeclarerReferencementParGenre(const TInfoType* AInfosGenre, bool AParIdent,
                                                      const std::string& ANomChamp, const std::string& ANomChampGenre,
                                                      bool ANullAutorise) {
  // A one-byte enumeration, or a signed Integer holding its ordinal (the shared tables').
  const TInfoChamp* LChampGenre = InfosChamps().GetInfoChamp(ANomChampGenre);
  const bool LEntier = LChampGenre && LChampGenre->TypeInfo() && LChampGenre->TypeInfo()->Stockage == otSLong;
  const TInfoChamp* LGenre = ChampVerifie(LChampGenre, LEntier ? 4 : 1);
  if (!LGenre) throw EArgumentInvalide("Champ inconnu : " + ANomChampGenre);
  for (const TInfoChamp* C : InfosChamps().GetChamps(ANomChamp)) {
    if (!ChampVerifie(C, 4)) continue;
    auto* R = Creer<TReferencementParGenre>(this, AInfosGenre, C, LGenre, ANullAutorise);
    R->SetParIdent(AParIdent);
    AjouterReferencement(R);
  }
}

void TXiClientServeur_::AjouterReferencement(TReferencement* ARef) {
  FReferencements.push_back(ARef);
  ARef->Initialiser();
}

TReferencements TXiClientServeur_::ReferencementsInvalides(const void* ARecord) const {
  TReferencements L;
  for (TReferencement* R : FReferencements)
    if (!R->EstValide(ARecord, false)) L.push_back(R);
  return L;
}

void TXiClientServeur_::VerifierReferences(const void* ARecord) const {
  TReferencements L = ReferencementsInvalides(ARecord);
  if (!L.empty()) throw EExceptionReferencementInvalide(std::move(L));
}

bool TXiClientServeur_::ReferenceParmi(uint32_t ANumero, const std::vector<const TXiClientServeur_*>* ATables) {
  for (TReferencement* R : FReferencants) {
    if (ATables && std::find(ATables->begin(), ATables->end(), R->Owner()) == ATables->end()) continue;
    if (!R->ListeNumerosReferencant(this, ANumero, true).IsEmpty()) return true;
  }
  return false;
}

bool TXiClientServeur_::EstReference(uint32_t ANumero) { return ReferenceParmi(ANumero, nullptr); }

bool TXiClientServeur_::EstReferenceParTable(uint32_t ANumero, const TXiClientServeur_* ATable) {
  const std::vector<const TXiClientServeur_*> L{ATable};
  return ReferenceParmi(ANumero, &L);
}

bool TXiClientServeur_::EstReferenceParTables(uint32_t ANumero, const std::vector<const TXiClientServeur_*>& ATables) {
  return ReferenceParmi(ANumero, &ATables);
}

int32_t TXiClientServeur_::NombreReferences(uint32_t ANumero) {
  int32_t L = 0;
  for (TReferencement* R : FReferencants) L += R->ListeNumerosReferencant(this, ANumero, true).Count();
  return L;
}

TypeListe<uint32_t> TXiClientServeur_::NumerosReferencant(uint32_t ANumero, const TXiClientServeur_* ATable) {
  TypeListe<uint32_t> L;
  for (TReferencement* R : FReferencants)
    if (R->Owner() == ATable) L.Append(R->ListeNumerosReferencant(this, ANumero, true));
  return L;
}

std::vector<TypeCibleArticle> TXiClientServeur_::CiblesDeArticle(uint32_t ANumero) const {
  std::vector<TypeCibleArticle> L;
  const void* LContenu = ContenuDeNumero(this, ANumero);
  if (!LContenu) return L;
  for (TReferencement* R : FReferencements) {
    TXiClientServeur_* LTable = R->TableCible(LContenu);
    const uint32_t LNumero = LTable ? R->NumeroCible(LContenu) : 0;
    if (LTable && LNumero) L.push_back({LTable, LNumero});
  }
  return L;
}

std::vector<TXiClientServeur_*> TXiClientServeur_::TablesReferencantes() const {
  std::vector<TXiClientServeur_*> L;
  for (TReferencement* R : FReferencants) L.push_back(R->Owner());
  return L;
}

bool TXiClientServeur_::TableReferencee(TClasse AClasse, TXiClientServeur_*& ATable) const {
  for (TReferencement* R : FReferencements)
    for (TXiClientServeur_* T : R->TablesCibles())
      if (T && T->ClasseTable() == AClasse) {
        ATable = T;
        return true;
      }
  ATable = nullptr;
  return false;
}

bool TXiClientServeur_::ReferenceDuChamp(const TInfoChamp* AChamp, const void* ARecord, TXiClientServeur_*& ATable,
                                         uint32_t& ANumeroCible) const {
  for (TReferencement* R : FReferencements)
    if (R->Champ() == AChamp) {
      ATable = R->TableCible(ARecord);
      ANumeroCible = ATable ? R->NumeroCible(ARecord) : 0;
      return true;
    }
  ATable = nullptr;
  ANumeroCible = 0;
  return false;
}

void TXiClientServeur_::TransformerReferences(void* ARecord, const TTraducteurReference& ATraducteur, bool AVerifier) {
  if (AVerifier) VerifierReferences(ARecord);
  for (TReferencement* R : FReferencements) R->TransformerReference(ARecord, ATraducteur);
}

std::vector<const TInfoChamp*> TXiClientServeur_::ChampsAutoReference() const {
  std::vector<const TInfoChamp*> L;
  for (TReferencement* R : FReferencements)
    if (R->EstAutoReference()) L.push_back(R->Champ());
  return L;
}

TIndexComparaison_* TXiClientServeur_::AutreIndexQueIdent() const {
  for (TIndexComparaison_* I : IndexUniques(*this))
    if (I != FIndexParIdent_) return I;
  return nullptr;
}

TIndexComparaison_* TXiClientServeur_::IndexSurChampsAutoReference() const {
  const std::vector<const TInfoChamp*> LAuto = ChampsAutoReference();
  for (TIndexComparaison_* I : IndexUniques(*this))
    if (I != FIndexParIdent_ && I->ChampsCles() != LAuto) return I;
  return nullptr;
}

TIndexComparaison_* TXiClientServeur_::IndexRecherche(const std::vector<const TInfoChamp*>& AChamps) {
  if (TIndexComparaison_* I = ChercherIndexSurChamps(*this, AChamps)) return I;
  auto LComparateur = std::make_unique<TComparateurChamps>();
  LComparateur->CreerDepuisInfosChamps(AChamps);
  return CreerIndexReferencement(*this, std::move(LComparateur));
}

// Cipher ------------------------------------------------------------------------------------

TRef<IChiffreur> TXiClientServeur_::Chiffreur() const {
  return FChiffreurBase ? FChiffreurBase->GetChiffreur(KGenreChiffreurEcriture) : nullptr;
}

TypeChaineChiffree TXiClientServeur_::ChiffrerChaine(const std::string& AValeur) const {
  return TypeChaineChiffree::Create(AValeur, Chiffreur());
}

std::string TXiClientServeur_::DechiffrerChaine(const TypeChaineChiffree& AChaine) const {
  return AChaine.Valeur(Chiffreur());
}

}  // namespace qv
