#include "model/records/SystemeFichiersVirtuel.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

#include "core/base/Comparaisons.h"
#include "core/base/Conteneurs.h"

namespace qv {

namespace {

using TEncodeur = TEncodeurDecodeurSfv;

[[noreturn]] void LeverCheminMalForme() { throw Exception("Nom de chemin mal formé."); }

void SeparerChemin(const std::string& AChemin, std::string& AParent, std::string& ANom) {
  const size_t P = AChemin.rfind('/');
  if (P == std::string::npos) LeverCheminMalForme();
  AParent = AChemin.substr(0, P);
  ANom = AChemin.substr(P + 1);
}

// The first "/@" splits a file's path from an attribute's name.
bool SeparerAttribut(const std::string& AChemin, std::string& ACheminFichier, std::string& ANomAttribut) {
  const size_t P = AChemin.find("/@");
  if (P == std::string::npos) return false;
  ACheminFichier = AChemin.substr(0, P);
  ANomAttribut = AChemin.substr(P + 2);
  return true;
}

// "/" sorts before every other byte so that sub-paths follow their path.
int32_t ComparerChemins(const std::string& A, const std::string& B) {
  const size_t N = std::min(A.size(), B.size());
  for (size_t I = 0; I < N; ++I) {
    if (A[I] == B[I]) continue;
    if (A[I] == '/') return -1;
    if (B[I] == '/') return 1;
    return static_cast<uint8_t>(A[I]) < static_cast<uint8_t>(B[I]) ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

int32_t ComparerEntrees(const TypeEntreeCacheSfv& E, const std::string& AChemin, int32_t ANiveau) {
  if (E.NiveauIsolation != ANiveau) return E.NiveauIsolation < ANiveau ? -1 : 1;
  return ComparerChemins(E.Chemin, AChemin);
}

template <class TListe>
bool ChercherNom(const TListe& AListe, const std::string& ANom, size_t& AIndice) {
  const auto It = std::lower_bound(AListe.begin(), AListe.end(), ANom,
                                   [](const auto& E, const std::string& N) { return ComparerNomsSfv(E.Nom, N) < 0; });
  AIndice = static_cast<size_t>(It - AListe.begin());
  return It != AListe.end() && It->Nom == ANom;
}

template <class TListe>
void TrierParNom(TListe& AListe) {
  std::stable_sort(AListe.begin(), AListe.end(), [](const auto& A, const auto& B) { return ComparerNomsSfv(A.Nom, B.Nom) < 0; });
}

// A count read from a blob: each element takes at least AOctetsMin bytes.
int32_t LireNombre(const TEncodeur& E, const uint8_t*& P, int64_t& R, int64_t AOctetsMin) {
  const int32_t N = E.LireInteger(P, R);
  if (N < 0 || static_cast<int64_t>(N) * AOctetsMin > R) TEncodeur::LeverErreurEncodage();
  return N;
}

}  // namespace

int32_t ComparerNomsSfv(const std::string& A, const std::string& B) {
  const int32_t R = ComparerSelonLocaleSansIntercepteur(A, B, 0);
  if (R != 0) return R;
  return A.compare(B) < 0 ? -1 : (A == B ? 0 : 1);
}

// --- Stored form ---------------------------------------------------------------------

int64_t TypeValeurSfv::GetTailleEncodage(const TEncodeur& E) const { return 4 + E.GetTailleEncodageBytes(Contenu); }

void TypeValeurSfv::Encoder(const TEncodeur& E, uint8_t*& P, int64_t& R) const {
  E.EcrireInteger(Genre, P, R);
  E.EcrireBytes(Contenu, P, R);
}

void TypeValeurSfv::Decoder(const TEncodeur& E, const uint8_t*& P, int64_t& R) {
  Genre = E.LireInteger(P, R);
  Contenu = E.LireBytes(P, R);
}

int64_t TypeRefElementFichierSfv::GetTailleEncodage(const TEncodeur& E) const { return E.GetTailleEncodageString(Nom) + 4; }

void TypeRefElementFichierSfv::Encoder(const TEncodeur& E, uint8_t*& P, int64_t& R) const {
  E.EcrireString(Nom, P, R);
  E.EcrireInteger(Ident, P, R);
}

void TypeRefElementFichierSfv::Decoder(const TEncodeur& E, const uint8_t*& P, int64_t& R) {
  Nom = E.LireString(P, R);
  Ident = E.LireInteger(P, R);
}

int64_t TypeAttributFichierSfv::GetTailleEncodage(const TEncodeur& E) const {
  return E.GetTailleEncodageString(Nom) + Valeur.GetTailleEncodage(E);
}

void TypeAttributFichierSfv::Encoder(const TEncodeur& E, uint8_t*& P, int64_t& R) const {
  E.EcrireString(Nom, P, R);
  Valeur.Encoder(E, P, R);
}

void TypeAttributFichierSfv::Decoder(const TEncodeur& E, const uint8_t*& P, int64_t& R) {
  Nom = E.LireString(P, R);
  Valeur.Decoder(E, P, R);
}

TypeInfoFichierSfv TypeFichierSfv::GetInfo() const {
  TypeInfoFichierSfv LInfo;
  LInfo.InfoValeur = Valeur.GetInfo();
  for (const auto& E : RefElements) LInfo.NomsElements.push_back(E.Nom);
  for (const auto& A : Attributs) LInfo.InfoAttributs.push_back(A.GetInfo());
  return LInfo;
}

int64_t TypeFichierSfv::GetTailleEncodage(const TEncodeur& E) const {
  int64_t LTaille = Valeur.GetTailleEncodage(E) + 8;
  for (const auto& R : RefElements) LTaille += R.GetTailleEncodage(E);
  for (const auto& A : Attributs) LTaille += A.GetTailleEncodage(E);
  return LTaille;
}

void TypeFichierSfv::Encoder(const TEncodeur& E, uint8_t*& P, int64_t& R) const {
  Valeur.Encoder(E, P, R);
  E.EcrireInteger(static_cast<int32_t>(RefElements.size()), P, R);
  for (const auto& Ref : RefElements) Ref.Encoder(E, P, R);
  E.EcrireInteger(static_cast<int32_t>(Attributs.size()), P, R);
  for (const auto& A : Attributs) A.Encoder(E, P, R);
}

void TypeFichierSfv::Decoder(const TEncodeur& E, const uint8_t*& P, int64_t& R) {
  Valeur.Decoder(E, P, R);
  RefElements.assign(static_cast<size_t>(LireNombre(E, P, R, 5)), {});
  for (auto& Ref : RefElements) Ref.Decoder(E, P, R);
  Attributs.assign(static_cast<size_t>(LireNombre(E, P, R, 6)), {});
  for (auto& A : Attributs) A.Decoder(E, P, R);
}

// --- Cache entries --------------------------------------------------------------------

bool TypeEntreeCacheSfv::SousCheminDe(const std::string& AChemin, int32_t ANiveauIsolation) const {
  return NiveauIsolation == ANiveauIsolation && Chemin.size() > AChemin.size() &&
         Chemin.compare(0, AChemin.size(), AChemin) == 0 && Chemin[AChemin.size()] == '/';
}

void TCustomCacheSfv::SupprimerEntrees(size_t AIndice, size_t ANombre) {
  const auto LDebut = FEntreesCache.begin() + static_cast<std::ptrdiff_t>(AIndice);
  FEntreesCache.erase(LDebut, LDebut + static_cast<std::ptrdiff_t>(ANombre));
}

bool TCustomCacheSfv::ChercherEntree(const std::string& AChemin, int32_t ANiveau, size_t& AIndice) const {
  const auto It = std::lower_bound(FEntreesCache.begin(), FEntreesCache.end(), 0,
                                   [&](const TypeEntreeCacheSfv& E, int) { return ComparerEntrees(E, AChemin, ANiveau) < 0; });
  AIndice = static_cast<size_t>(It - FEntreesCache.begin());
  return It != FEntreesCache.end() && ComparerEntrees(*It, AChemin, ANiveau) == 0;
}

bool TCustomCacheSfv::TryGetEntree(const std::string& AChemin, int32_t ANiveau, TSousSystemeSfv& ASousSysteme, size_t& AIndice) {
  if (!ChercherEntree(AChemin, ANiveau, AIndice)) return false;
  const auto& E = FEntreesCache[AIndice];
  if (ASousSysteme.GetRevision(E.Ident, ANiveau) == E.Revision) return true;
  SupprimerEntrees(AIndice, 1);
  return false;
}

size_t TCustomCacheSfv::AjouterEntree(const std::string& AChemin, int32_t ANiveau, int32_t AIdent, int32_t ARevision,
                                      int64_t ATickcount) {
  size_t I = 0;
  if (ChercherEntree(AChemin, ANiveau, I)) conteneurs::LeverDoublons();
  TypeEntreeCacheSfv E = TypeEntreeCacheSfv::Create(AChemin, ANiveau);
  E.Ident = AIdent;
  E.Revision = ARevision;
  E.TickcountDernierAcces = ATickcount;
  FEntreesCache.insert(FEntreesCache.begin() + static_cast<std::ptrdiff_t>(I), std::move(E));
  return I;
}

void TCustomCacheSfv::Oublier(const std::string& AChemin, int32_t ANiveau) {
  size_t I = 0;
  const bool LPresente = ChercherEntree(AChemin, ANiveau, I);
  size_t J = LPresente ? I + 1 : I;
  while (J < FEntreesCache.size() && FEntreesCache[J].SousCheminDe(AChemin, ANiveau)) ++J;
  if (J > I) SupprimerEntrees(I, J - I);
}

void TCustomCacheSfv::PurgerEntreesInactives(int64_t ATickcountMin) {
  if (ATickcountMin == INT64_MAX) {
    if (!FEntreesCache.empty()) SupprimerEntrees(0, FEntreesCache.size());
    return;
  }
  size_t I = FEntreesCache.size();
  while (I > 0) {
    size_t LFin = I;
    while (LFin > 0 && FEntreesCache[LFin - 1].TickcountDernierAcces >= ATickcountMin) --LFin;
    size_t LDebut = LFin;
    while (LDebut > 0 && FEntreesCache[LDebut - 1].TickcountDernierAcces < ATickcountMin) --LDebut;
    if (LFin > LDebut) SupprimerEntrees(LDebut, LFin - LDebut);
    I = LDebut;
  }
}

// --- Typed caches ---------------------------------------------------------------------

namespace {
template <class T>
TypeValeurSfv ValeurFixe(int32_t AGenre, const T& AValeur) {
  TypeOctetsSfv LOctets(sizeof(T));
  std::memcpy(LOctets.data(), &AValeur, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) std::reverse(LOctets.begin(), LOctets.end());
  return TypeValeurSfv::Create(AGenre, std::move(LOctets));
}

template <class T>
T LireValeurFixe(int32_t AGenre, const TypeValeurSfv& AValeur) {
  if (AValeur.Genre != AGenre || AValeur.Contenu.size() != sizeof(T)) TEncodeur::LeverErreurEncodage();
  TypeOctetsSfv LOctets = AValeur.Contenu;
  if constexpr (std::endian::native == std::endian::big) std::reverse(LOctets.begin(), LOctets.end());
  T LValeur;
  std::memcpy(&LValeur, LOctets.data(), sizeof(T));
  return LValeur;
}
}  // namespace

TypeValeurSfv TCacheTBytesSfv::Serialiser(const TEncodeur&, const TypeOctetsSfv& AValeur) const {
  return TypeValeurSfv::Create(gsfvOctets, AValeur);
}
TypeOctetsSfv TCacheTBytesSfv::Deserialiser(const TEncodeur&, const TypeValeurSfv& AValeur) const {
  if (AValeur.Genre != gsfvOctets) TEncodeur::LeverErreurEncodage();
  return AValeur.Contenu;
}
TypeValeurSfv TCacheStringSfv::Serialiser(const TEncodeur&, const std::string& AValeur) const {
  return TypeValeurSfv::Create(gsfvChaine, TypeOctetsSfv(AValeur.begin(), AValeur.end()));
}
std::string TCacheStringSfv::Deserialiser(const TEncodeur&, const TypeValeurSfv& AValeur) const {
  if (AValeur.Genre != gsfvChaine) TEncodeur::LeverErreurEncodage();
  return std::string(AValeur.Contenu.begin(), AValeur.Contenu.end());
}
TypeValeurSfv TCacheIntegerSfv::Serialiser(const TEncodeur&, const int32_t& AValeur) const { return ValeurFixe(gsfvEntier, AValeur); }
int32_t TCacheIntegerSfv::Deserialiser(const TEncodeur&, const TypeValeurSfv& AValeur) const {
  return LireValeurFixe<int32_t>(gsfvEntier, AValeur);
}
TypeValeurSfv TCacheDoubleSfv::Serialiser(const TEncodeur&, const double& AValeur) const { return ValeurFixe(gsfvReel, AValeur); }
double TCacheDoubleSfv::Deserialiser(const TEncodeur&, const TypeValeurSfv& AValeur) const {
  return LireValeurFixe<double>(gsfvReel, AValeur);
}
TypeValeurSfv TCacheBooleanSfv::Serialiser(const TEncodeur&, const bool& AValeur) const {
  return TypeValeurSfv::Create(gsfvBooleen, TypeOctetsSfv{static_cast<uint8_t>(AValeur ? 1 : 0)});
}
bool TCacheBooleanSfv::Deserialiser(const TEncodeur&, const TypeValeurSfv& AValeur) const {
  if (AValeur.Genre != gsfvBooleen || AValeur.Contenu.size() != 1) TEncodeur::LeverErreurEncodage();
  return AValeur.Contenu[0] != 0;
}

TypeOctetsSfv TCacheFichiersSfv::Serialiser(const TEncodeur& E, const TypeFichierSfv& AFichier) const {
  TypeOctetsSfv LBlob(static_cast<size_t>(AFichier.GetTailleEncodage(E)));
  uint8_t* P = LBlob.data();
  int64_t R = static_cast<int64_t>(LBlob.size());
  AFichier.Encoder(E, P, R);
  LBlob.resize(LBlob.size() - static_cast<size_t>(R));
  return LBlob;
}

TypeFichierSfv TCacheFichiersSfv::Deserialiser(const TEncodeur& E, const TypeOctetsSfv& ABlob) const {
  TypeFichierSfv LFichier;
  const uint8_t* P = ABlob.data();
  int64_t R = static_cast<int64_t>(ABlob.size());
  LFichier.Decoder(E, P, R);
  if (R != 0) TEncodeur::LeverErreurEncodage();
  TrierParNom(LFichier.RefElements);
  TrierParNom(LFichier.Attributs);
  return LFichier;
}

void TCacheFichiersSfv::MajFichier(const std::string& AChemin, int32_t ANiveau, int32_t AIdent, int32_t ARevision,
                                   const TypeFichierSfv& AFichier, int64_t ATickcount) {
  size_t I = 0;
  if (!ChercherEntree(AChemin, ANiveau, I)) {
    SetValeur(AChemin, ANiveau, AIdent, ARevision, AFichier, ATickcount);
    return;
  }
  FEntreesCache[I].Revision = ARevision;
  FEntreesCache[I].TickcountDernierAcces = ATickcount;
  FValeurs[I] = AFichier;
}

TCachesValeursSfv::~TCachesValeursSfv() = default;

void TCachesValeursSfv::Oublier(const std::string& AChemin, int32_t ANiveau) {
  for (auto& E : FElements) E.Cache->Oublier(AChemin, ANiveau);
}

void TCachesValeursSfv::PurgerEntreesInactives(int64_t ATickcountMin) {
  for (auto& E : FElements) E.Cache->PurgerEntreesInactives(ATickcountMin);
}

void TCachesValeursSfv::AjouterCache(std::type_index AClasse, TCustomCacheSfv* ACache) {
  std::unique_ptr<TCustomCacheSfv, TLibererObjet> LCache(ACache);
  const auto It = std::lower_bound(FElements.begin(), FElements.end(), AClasse,
                                   [](const TypeElementListeCachesSfv& E, std::type_index C) { return E.Classe < C; });
  if (It != FElements.end() && It->Classe == AClasse) conteneurs::LeverDoublons();
  FElements.insert(It, TypeElementListeCachesSfv{AClasse, std::move(LCache)});
}

TCustomCacheSfv& TCachesValeursSfv::GetCache(std::type_index AClasse) const {
  const auto It = std::lower_bound(FElements.begin(), FElements.end(), AClasse,
                                   [](const TypeElementListeCachesSfv& E, std::type_index C) { return E.Classe < C; });
  if (It == FElements.end() || It->Classe != AClasse) throw Exception("Elément introuvable");
  return *It->Cache;
}

// --- The file system ------------------------------------------------------------------

TSystemeFichiersVirtuel::TSystemeFichiersVirtuel(int32_t AIdentRacine)
    : FIdentRacine(AIdentRacine),
      FEncodeur(std::make_unique<TEncodeur>()),
      FCacheFichiers(Creer<TCacheFichiersSfv>()),
      FCachesValeurs(Creer<TCachesValeursSfv>()) {
  FCachesValeurs->AjouterCache<TypeOctetsSfv>(Creer<TCacheTBytesSfv>());
  FCachesValeurs->AjouterCache<std::string>(Creer<TCacheStringSfv>());
  FCachesValeurs->AjouterCache<int32_t>(Creer<TCacheIntegerSfv>());
  FCachesValeurs->AjouterCache<double>(Creer<TCacheDoubleSfv>());
  FCachesValeurs->AjouterCache<bool>(Creer<TCacheBooleanSfv>());
}

TSystemeFichiersVirtuel::~TSystemeFichiersVirtuel() = default;

int64_t TSystemeFichiersVirtuel::TickCountCourant() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool TSystemeFichiersVirtuel::LireFichier(const std::string& AChemin, int32_t ANiveau, TypeFichierSfv& AFichier,
                                          int32_t& AIdent, int32_t& ARevision, bool AGarderEnCache) {
  if (FCacheFichiers->TryGetValeur(AChemin, ANiveau, *this, AIdent, ARevision, AFichier)) return true;
  int32_t LIdent = FIdentRacine;
  if (!AChemin.empty()) {
    std::string LCheminParent, LNom;
    SeparerChemin(AChemin, LCheminParent, LNom);
    TypeFichierSfv LParent;
    int32_t LIdentParent = 0, LRevisionParent = 0;
    if (!LireFichier(LCheminParent, ANiveau, LParent, LIdentParent, LRevisionParent, true)) return false;
    size_t I = 0;
    if (!ChercherNom(LParent.RefElements, LNom, I)) return false;
    LIdent = LParent.RefElements[I].Ident;
  }
  const TypeOctetsSfv LBlob = LireContenu(LIdent, ANiveau);
  if (LBlob.empty()) return false;
  AFichier = FCacheFichiers->Deserialiser(*FEncodeur, LBlob);
  AIdent = LIdent;
  ARevision = GetRevision(LIdent, ANiveau);
  if (AGarderEnCache) FCacheFichiers->SetValeur(AChemin, ANiveau, AIdent, ARevision, AFichier, TickCountCourant());
  return true;
}

void TSystemeFichiersVirtuel::EcrireFichier(const std::string& AChemin, int32_t ANiveau, const TypeFichierSfv& AFichier,
                                            int32_t AIdent, int32_t& ARevision, bool AGarderEnCache, bool ASupprimerSiVide,
                                            bool AMajCache) {
  const bool LASupprimer = ASupprimerSiVide && AFichier.EstVide();
  const bool LEnCache = AGarderEnCache && !LASupprimer;
  if (LASupprimer) {
    RetirerDuParent(AChemin, ANiveau);
    EcrireContenu(AIdent, ANiveau, {});
  } else {
    EcrireContenu(AIdent, ANiveau, FCacheFichiers->Serialiser(*FEncodeur, AFichier));
  }
  ARevision = GetRevision(AIdent, ANiveau);
  if (LEnCache && AMajCache) {
    FCacheFichiers->MajFichier(AChemin, ANiveau, AIdent, ARevision, AFichier, TickCountCourant());
    return;
  }
  OublierCache(AChemin, ANiveau);
  if (LEnCache) FCacheFichiers->SetValeur(AChemin, ANiveau, AIdent, ARevision, AFichier, TickCountCourant());
}

void TSystemeFichiersVirtuel::CreerFichier(const std::string& AChemin, int32_t ANiveau, const TypeFichierSfv& AFichier,
                                           int32_t& AIdent, int32_t& ARevision, bool AGarderEnCache) {
  if (AChemin.empty()) {
    AIdent = FIdentRacine;
    EcrireFichier(AChemin, ANiveau, AFichier, AIdent, ARevision, AGarderEnCache, false, true);
    return;
  }
  std::string LCheminParent, LNom;
  SeparerChemin(AChemin, LCheminParent, LNom);
  AIdent = NouvelIdent(ANiveau);
  EcrireFichier(AChemin, ANiveau, AFichier, AIdent, ARevision, AGarderEnCache, false, true);
  AjouterRefElement(LCheminParent, ANiveau, LNom, AIdent);
}

void TSystemeFichiersVirtuel::AjouterRefElement(const std::string& AChemin, int32_t ANiveau, const std::string& ANom,
                                                int32_t AIdent) {
  TypeFichierSfv LParent;
  int32_t LIdent = 0, LRevision = 0;
  if (LireFichier(AChemin, ANiveau, LParent, LIdent, LRevision, true)) {
    size_t I = 0;
    if (ChercherNom(LParent.RefElements, ANom, I))
      LParent.RefElements[I].Ident = AIdent;
    else
      LParent.RefElements.insert(LParent.RefElements.begin() + static_cast<std::ptrdiff_t>(I),
                                 TypeRefElementFichierSfv::Create(ANom, AIdent));
    EcrireFichier(AChemin, ANiveau, LParent, LIdent, LRevision, true, false, true);
    return;
  }
  TypeFichierSfv LNouveau;
  LNouveau.RefElements.push_back(TypeRefElementFichierSfv::Create(ANom, AIdent));
  CreerFichier(AChemin, ANiveau, LNouveau, LIdent, LRevision, true);
}

void TSystemeFichiersVirtuel::RetirerRefElement(const std::string& AChemin, int32_t ANiveau, const std::string& ANom) {
  TypeFichierSfv LParent;
  int32_t LIdent = 0, LRevision = 0;
  if (!LireFichier(AChemin, ANiveau, LParent, LIdent, LRevision, false)) return;
  size_t I = 0;
  if (!ChercherNom(LParent.RefElements, ANom, I)) return;
  LParent.RefElements.erase(LParent.RefElements.begin() + static_cast<std::ptrdiff_t>(I));
  EcrireFichier(AChemin, ANiveau, LParent, LIdent, LRevision, false, true, false);
}

void TSystemeFichiersVirtuel::RetirerDuParent(const std::string& AChemin, int32_t ANiveau) {
  if (AChemin.empty()) return;
  std::string LCheminParent, LNom;
  SeparerChemin(AChemin, LCheminParent, LNom);
  RetirerRefElement(LCheminParent, ANiveau, LNom);
}

void TSystemeFichiersVirtuel::OublierCache(const std::string& AChemin, int32_t ANiveau) {
  FCacheFichiers->Oublier(AChemin, ANiveau);
  FCachesValeurs->Oublier(AChemin, ANiveau);
}

void TSystemeFichiersVirtuel::EcrireValeurBrute(const std::string& AChemin, int32_t ANiveau, const TypeValeurSfv& AValeur,
                                                int32_t& AIdent, int32_t& ARevision, bool AGarderEnCache) {
  std::string LCheminFichier, LNomAttribut;
  const bool LAttribut = SeparerAttribut(AChemin, LCheminFichier, LNomAttribut);
  if (!LAttribut) LCheminFichier = AChemin;
  TypeFichierSfv LFichier;
  const bool LPresent = LireFichier(LCheminFichier, ANiveau, LFichier, AIdent, ARevision, false);
  if (LAttribut) {
    if (!LPresent) {
      LFichier.Attributs.push_back(TypeAttributFichierSfv::Create(LNomAttribut, AValeur));
      CreerFichier(LCheminFichier, ANiveau, LFichier, AIdent, ARevision, AGarderEnCache);
      return;
    }
    size_t I = 0;
    const bool LRemplace = ChercherNom(LFichier.Attributs, LNomAttribut, I);
    if (LRemplace)
      LFichier.Attributs[I].Valeur = AValeur;
    else
      LFichier.Attributs.insert(LFichier.Attributs.begin() + static_cast<std::ptrdiff_t>(I),
                                TypeAttributFichierSfv::Create(LNomAttribut, AValeur));
    EcrireFichier(LCheminFichier, ANiveau, LFichier, AIdent, ARevision, AGarderEnCache, false, !LRemplace);
    return;
  }
  LFichier.Valeur = AValeur;
  if (LPresent)
    EcrireFichier(LCheminFichier, ANiveau, LFichier, AIdent, ARevision, AGarderEnCache, false, false);
  else
    CreerFichier(LCheminFichier, ANiveau, LFichier, AIdent, ARevision, AGarderEnCache);
}

bool TSystemeFichiersVirtuel::LireValeurBrute(const std::string& AChemin, int32_t ANiveau, TypeValeurSfv& AValeur,
                                              int32_t& AIdent, int32_t& ARevision, bool AGarderEnCache) {
  std::string LCheminFichier, LNomAttribut;
  const bool LAttribut = SeparerAttribut(AChemin, LCheminFichier, LNomAttribut);
  if (!LAttribut) LCheminFichier = AChemin;
  TypeFichierSfv LFichier;
  if (!LireFichier(LCheminFichier, ANiveau, LFichier, AIdent, ARevision, AGarderEnCache)) return false;
  if (LAttribut) {
    size_t I = 0;
    if (!ChercherNom(LFichier.Attributs, LNomAttribut, I)) return false;
    AValeur = LFichier.Attributs[I].Valeur;
    return true;
  }
  if (LFichier.Valeur.EstVide()) return false;
  AValeur = LFichier.Valeur;
  return true;
}

bool TSystemeFichiersVirtuel::TryGetInfoFichier(const std::string& AChemin, TypeInfoFichierSfv& AInfo, bool AGarderEnCache) {
  std::lock_guard LVerrou(FSectionCritique);
  TypeFichierSfv LFichier;
  int32_t LIdent = 0, LRevision = 0;
  if (!LireFichier(AChemin, GetNiveauIsolation(), LFichier, LIdent, LRevision, AGarderEnCache)) return false;
  AInfo = LFichier.GetInfo();
  return true;
}

void TSystemeFichiersVirtuel::SupprimerValeur(const std::string& AChemin) {
  std::lock_guard LVerrou(FSectionCritique);
  const int32_t LNiveau = GetNiveauIsolation();
  std::string LCheminFichier, LNomAttribut;
  const bool LAttribut = SeparerAttribut(AChemin, LCheminFichier, LNomAttribut);
  if (!LAttribut) LCheminFichier = AChemin;
  TypeFichierSfv LFichier;
  int32_t LIdent = 0, LRevision = 0;
  if (!LireFichier(LCheminFichier, LNiveau, LFichier, LIdent, LRevision, false)) return;
  if (LAttribut) {
    size_t I = 0;
    if (!ChercherNom(LFichier.Attributs, LNomAttribut, I)) return;
    LFichier.Attributs.erase(LFichier.Attributs.begin() + static_cast<std::ptrdiff_t>(I));
  } else {
    if (LFichier.Valeur.EstVide()) return;
    LFichier.Valeur = TypeValeurSfv{};
  }
  EcrireFichier(LCheminFichier, LNiveau, LFichier, LIdent, LRevision, false, true, false);
}

bool TSystemeFichiersVirtuel::EstVide() {
  TypeInfoFichierSfv LInfo;
  return !TryGetInfoFichier("", LInfo, true);
}

void TSystemeFichiersVirtuel::PurgerCaches(int64_t ADelai) {
  std::lock_guard LVerrou(FSectionCritique);
  const int64_t LMin = ADelai == 0 ? INT64_MAX : TickCountCourant() - ADelai;
  FCacheFichiers->PurgerEntreesInactives(LMin);
  FCachesValeurs->PurgerEntreesInactives(LMin);
}

}  // namespace qv
