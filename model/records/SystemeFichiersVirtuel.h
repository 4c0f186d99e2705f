// A small hierarchical store of files addressed by slash-separated paths, each file holding
// one typed value, named children and named attributes. Every file is one blob under a
// 32-bit identifier of a lower layer (the sub-system); decoded files and typed values are
// cached per isolation level and checked against the identifier's revision on every hit.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Objet.h"
#include "core/crypto/EncodeurValeurs.h"

namespace qv {

using TypeOctetsSfv = std::vector<uint8_t>;

// Kinds of values.
inline constexpr int32_t gsfvVide = 0;
inline constexpr int32_t gsfvOctets = 1;
inline constexpr int32_t gsfvChaine = 2;
inline constexpr int32_t gsfvEntier = 3;
inline constexpr int32_t gsfvReel = 4;
inline constexpr int32_t gsfvBooleen = 5;

struct TypeInfoValeurSfv {
  int32_t Genre = gsfvVide;
  int64_t TailleContenu = 0;
};

struct TypeValeurSfv {
  int32_t Genre = gsfvVide;
  TypeOctetsSfv Contenu;

  static TypeValeurSfv Create(int32_t AGenre, TypeOctetsSfv AContenu) { return {AGenre, std::move(AContenu)}; }
  bool EstVide() const { return Genre == gsfvVide; }
  TypeInfoValeurSfv GetInfo() const { return {Genre, static_cast<int64_t>(Contenu.size())}; }
  int64_t GetTailleEncodage(const TEncodeurDecodeurSfv& AEncodeur) const;
  void Encoder(const TEncodeurDecodeurSfv& AEncodeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  void Decoder(const TEncodeurDecodeurSfv& AEncodeur, const uint8_t*& APtrTampon, int64_t& ATailleRestant);
};

struct TypeRefElementFichierSfv {
  std::string Nom;
  int32_t Ident = 0;

  static TypeRefElementFichierSfv Create(std::string ANom, int32_t AIdent) { return {std::move(ANom), AIdent}; }
  int64_t GetTailleEncodage(const TEncodeurDecodeurSfv& AEncodeur) const;
  void Encoder(const TEncodeurDecodeurSfv& AEncodeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  void Decoder(const TEncodeurDecodeurSfv& AEncodeur, const uint8_t*& APtrTampon, int64_t& ATailleRestant);
};
using TypeRefElementsFichierSfv = std::vector<TypeRefElementFichierSfv>;

struct TypeInfoAttributFichierSfv {
  std::string Nom;
  TypeInfoValeurSfv InfoValeur;
};
using TypeInfoAttributsFichierSfv = std::vector<TypeInfoAttributFichierSfv>;

struct TypeAttributFichierSfv {
  std::string Nom;
  TypeValeurSfv Valeur;

  static TypeAttributFichierSfv Create(std::string ANom, TypeValeurSfv AValeur) { return {std::move(ANom), std::move(AValeur)}; }
  TypeInfoAttributFichierSfv GetInfo() const { return {Nom, Valeur.GetInfo()}; }
  int64_t GetTailleEncodage(const TEncodeurDecodeurSfv& AEncodeur) const;
  void Encoder(const TEncodeurDecodeurSfv& AEncodeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  void Decoder(const TEncodeurDecodeurSfv& AEncodeur, const uint8_t*& APtrTampon, int64_t& ATailleRestant);
};
using TypeAttributsFichierSfv = std::vector<TypeAttributFichierSfv>;

struct TypeInfoFichierSfv {
  TypeInfoValeurSfv InfoValeur;
  std::vector<std::string> NomsElements;
  TypeInfoAttributsFichierSfv InfoAttributs;
};

struct TypeFichierSfv {
  TypeValeurSfv Valeur;
  TypeRefElementsFichierSfv RefElements;  // sorted by name
  TypeAttributsFichierSfv Attributs;      // sorted by name

  bool EstVide() const { return Valeur.EstVide() && RefElements.empty() && Attributs.empty(); }
  TypeInfoFichierSfv GetInfo() const;
  int64_t GetTailleEncodage(const TEncodeurDecodeurSfv& AEncodeur) const;
  void Encoder(const TEncodeurDecodeurSfv& AEncodeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  void Decoder(const TEncodeurDecodeurSfv& AEncodeur, const uint8_t*& APtrTampon, int64_t& ATailleRestant);
};

// Order of the names of children and attributes: the user's locale comparison, ties broken
// by the bytes so that the order is total.
int32_t ComparerNomsSfv(const std::string& A, const std::string& B);

struct TypeEntreeCacheSfv {
  std::string Chemin;
  int32_t NiveauIsolation = 0;
  int32_t Ident = 0;
  int32_t Revision = 0;
  int64_t TickcountDernierAcces = 0;

  static TypeEntreeCacheSfv Create(std::string AChemin, int32_t ANiveauIsolation) {
    return {std::move(AChemin), ANiveauIsolation, 0, 0, 0};
  }
  bool SousCheminDe(const std::string& AChemin, int32_t ANiveauIsolation) const;
};
using TypeEntreesCacheSfv = std::vector<TypeEntreeCacheSfv>;

class TSousSystemeSfv : public TObjet {
public:
  // Which version of the data the calling thread sees.
  virtual int32_t GetNiveauIsolation() { return 0; }
  // Empty when the identifier holds nothing.
  virtual TypeOctetsSfv LireContenu(int32_t AIdent, int32_t ANiveauIsolation) = 0;
  // An empty content removes the identifier's content.
  virtual void EcrireContenu(int32_t AIdent, int32_t ANiveauIsolation, const TypeOctetsSfv& AContenu) = 0;
  // Changes whenever the identifier's content changes at that level; 0 when absent.
  virtual int32_t GetRevision(int32_t AIdent, int32_t ANiveauIsolation) = 0;
  virtual int32_t NouvelIdent(int32_t ANiveauIsolation) = 0;
};

// Entries sorted by level, then by path with "/" ordered before every other character, so
// that a path's sub-paths follow it immediately.
class TCustomCacheSfv : public TObjet {
public:
  ~TCustomCacheSfv() override = default;
  void Oublier(const std::string& AChemin, int32_t ANiveauIsolation);
  // INT64_MAX removes every entry.
  void PurgerEntreesInactives(int64_t ATickcountMin);
  size_t NbEntrees() const { return FEntreesCache.size(); }

protected:
  virtual void SupprimerEntrees(size_t AIndice, size_t ANombre);
  // First equal entry or insertion point.
  bool ChercherEntree(const std::string& AChemin, int32_t ANiveauIsolation, size_t& AIndice) const;
  bool TryGetEntree(const std::string& AChemin, int32_t ANiveauIsolation, TSousSystemeSfv& ASousSysteme, size_t& AIndice);
  size_t AjouterEntree(const std::string& AChemin, int32_t ANiveauIsolation, int32_t AIdent, int32_t ARevision, int64_t ATickcount);

  TypeEntreesCacheSfv FEntreesCache;
};

template <class T>
class TCacheSfv_ : public TCustomCacheSfv {
public:
  bool TryGetValeur(const std::string& AChemin, int32_t ANiveauIsolation, TSousSystemeSfv& ASousSysteme, int32_t& AIdent,
                    int32_t& ARevision, T& AValeur) {
    size_t I = 0;
    if (!TryGetEntree(AChemin, ANiveauIsolation, ASousSysteme, I)) return false;
    AIdent = FEntreesCache[I].Ident;
    ARevision = FEntreesCache[I].Revision;
    AValeur = FValeurs[I];
    return true;
  }
  void SetValeur(const std::string& AChemin, int32_t ANiveauIsolation, int32_t AIdent, int32_t ARevision, const T& AValeur,
                 int64_t ATickcount) {
    const size_t I = AjouterEntree(AChemin, ANiveauIsolation, AIdent, ARevision, ATickcount);
    FValeurs.insert(FValeurs.begin() + static_cast<std::ptrdiff_t>(I), AValeur);
  }

protected:
  void SupprimerEntrees(size_t AIndice, size_t ANombre) override {
    TCustomCacheSfv::SupprimerEntrees(AIndice, ANombre);
    const auto LDebut = FValeurs.begin() + static_cast<std::ptrdiff_t>(AIndice);
    FValeurs.erase(LDebut, LDebut + static_cast<std::ptrdiff_t>(ANombre));
  }
  std::vector<T> FValeurs;
};

template <class T>
class TCacheSfv : public TCacheSfv_<T> {
public:
  virtual TypeValeurSfv Serialiser(const TEncodeurDecodeurSfv& AEncodeur, const T& AValeur) const = 0;
  // Raises "Erreur d'encodage." for another kind or a wrong length.
  virtual T Deserialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeValeurSfv& AValeur) const = 0;
};

class TCacheTBytesSfv : public TCacheSfv<TypeOctetsSfv> {
public:
  TypeValeurSfv Serialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeOctetsSfv& AValeur) const override;
  TypeOctetsSfv Deserialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeValeurSfv& AValeur) const override;
};
class TCacheStringSfv : public TCacheSfv<std::string> {
public:
  TypeValeurSfv Serialiser(const TEncodeurDecodeurSfv& AEncodeur, const std::string& AValeur) const override;
  std::string Deserialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeValeurSfv& AValeur) const override;
};
class TCacheIntegerSfv : public TCacheSfv<int32_t> {
public:
  TypeValeurSfv Serialiser(const TEncodeurDecodeurSfv& AEncodeur, const int32_t& AValeur) const override;
  int32_t Deserialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeValeurSfv& AValeur) const override;
};
class TCacheDoubleSfv : public TCacheSfv<double> {
public:
  TypeValeurSfv Serialiser(const TEncodeurDecodeurSfv& AEncodeur, const double& AValeur) const override;
  double Deserialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeValeurSfv& AValeur) const override;
};
class TCacheBooleanSfv : public TCacheSfv<bool> {
public:
  TypeValeurSfv Serialiser(const TEncodeurDecodeurSfv& AEncodeur, const bool& AValeur) const override;
  bool Deserialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeValeurSfv& AValeur) const override;
};

class TCacheFichiersSfv : public TCacheSfv_<TypeFichierSfv> {
public:
  TypeOctetsSfv Serialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeFichierSfv& AFichier) const;
  // The whole blob must be consumed; the lists come back sorted by name.
  TypeFichierSfv Deserialiser(const TEncodeurDecodeurSfv& AEncodeur, const TypeOctetsSfv& ABlob) const;
  void MajFichier(const std::string& AChemin, int32_t ANiveauIsolation, int32_t AIdent, int32_t ARevision,
                  const TypeFichierSfv& AFichier, int64_t ATickcount);
};

class TCachesValeursSfv : public TObjet {
public:
  ~TCachesValeursSfv() override;
  void Oublier(const std::string& AChemin, int32_t ANiveauIsolation);
  void PurgerEntreesInactives(int64_t ATickcountMin);
  // Takes ownership; a second cache for one class raises "Doublons non autorisés".
  void AjouterCache(std::type_index AClasse, TCustomCacheSfv* ACache);
  // "Elément introuvable" for a class without cache.
  TCustomCacheSfv& GetCache(std::type_index AClasse) const;
  template <class T>
  void AjouterCache(TCacheSfv<T>* ACache) { AjouterCache(typeid(TCacheSfv<T>), ACache); }
  template <class T>
  TCacheSfv<T>& GetCache() const { return static_cast<TCacheSfv<T>&>(GetCache(typeid(TCacheSfv<T>))); }

private:
  struct TypeElementListeCachesSfv {
    std::type_index Classe;
    std::unique_ptr<TCustomCacheSfv, TLibererObjet> Cache;
  };
  std::vector<TypeElementListeCachesSfv> FElements;  // sorted by class identity
};

class TSystemeFichiersVirtuel : public TSousSystemeSfv {
public:
  explicit TSystemeFichiersVirtuel(int32_t AIdentRacine);
  ~TSystemeFichiersVirtuel() override;

  bool TryGetInfoFichier(const std::string& AChemin, TypeInfoFichierSfv& AInfo, bool AGarderEnCache);
  // Removes an attribute, or empties a file's value; a file left empty disappears with its
  // empty ancestors.
  void SupprimerValeur(const std::string& AChemin);
  bool EstVide();

  template <class T>
  void SetValeur(const std::string& AChemin, const T& AValeur, bool AGarderEnCache = false) {
    std::lock_guard LVerrou(FSectionCritique);
    const int32_t LNiveau = GetNiveauIsolation();
    auto& LCache = FCachesValeurs->GetCache<T>();
    int32_t LIdent = 0, LRevision = 0;
    EcrireValeurBrute(AChemin, LNiveau, LCache.Serialiser(*FEncodeur, AValeur), LIdent, LRevision, AGarderEnCache);
    if (AGarderEnCache) LCache.SetValeur(AChemin, LNiveau, LIdent, LRevision, AValeur, TickCountCourant());
  }
  template <class T>
  bool TryGetValeur(const std::string& AChemin, T& AValeur, bool AGarderEnCache = false) {
    std::lock_guard LVerrou(FSectionCritique);
    const int32_t LNiveau = GetNiveauIsolation();
    auto& LCache = FCachesValeurs->GetCache<T>();
    int32_t LIdent = 0, LRevision = 0;
    if (LCache.TryGetValeur(AChemin, LNiveau, *this, LIdent, LRevision, AValeur)) return true;
    TypeValeurSfv LValeur;
    if (!LireValeurBrute(AChemin, LNiveau, LValeur, LIdent, LRevision, AGarderEnCache)) return false;
    AValeur = LCache.Deserialiser(*FEncodeur, LValeur);
    if (AGarderEnCache) LCache.SetValeur(AChemin, LNiveau, LIdent, LRevision, AValeur, TickCountCourant());
    return true;
  }
  // "Elément introuvable" where TryGetValeur answers false.
  template <class T>
  T GetValeur(const std::string& AChemin, bool AGarderEnCache = false) {
    T LValeur{};
    if (!TryGetValeur(AChemin, LValeur, AGarderEnCache)) throw Exception("Elément introuvable");
    return LValeur;
  }
  template <class T>
  void AjouterCache(TCacheSfv<T>* ACache) {
    std::lock_guard LVerrou(FSectionCritique);
    FCachesValeurs->AjouterCache<T>(ACache);
  }

  // Removes the cache entries not used for ADelai ms (0: every entry).
  void PurgerCaches(int64_t ADelai);
  size_t NbEntreesCacheFichiers() const { return FCacheFichiers->NbEntrees(); }

protected:
  // Milliseconds of a monotonic clock; tests may move it.
  virtual int64_t TickCountCourant() const;
  const TEncodeurDecodeurSfv& Encodeur() const { return *FEncodeur; }
  // Drops every cache entry of one isolation level.
  void OublierNiveau(int32_t ANiveauIsolation) {
    std::lock_guard LVerrou(FSectionCritique);
    OublierCache("", ANiveauIsolation);
  }

private:
  bool LireFichier(const std::string& AChemin, int32_t ANiveau, TypeFichierSfv& AFichier, int32_t& AIdent, int32_t& ARevision,
                   bool AGarderEnCache);
  void EcrireFichier(const std::string& AChemin, int32_t ANiveau, const TypeFichierSfv& AFichier, int32_t AIdent,
                     int32_t& ARevision, bool AGarderEnCache, bool ASupprimerSiVide, bool AMajCache);
  void CreerFichier(const std::string& AChemin, int32_t ANiveau, const TypeFichierSfv& AFichier, int32_t& AIdent,
                    int32_t& ARevision, bool AGarderEnCache);
  void AjouterRefElement(const std::string& AChemin, int32_t ANiveau, const std::string& ANom, int32_t AIdent);
  void RetirerRefElement(const std::string& AChemin, int32_t ANiveau, const std::string& ANom);
  void RetirerDuParent(const std::string& AChemin, int32_t ANiveau);
  void OublierCache(const std::string& AChemin, int32_t ANiveau);
  void EcrireValeurBrute(const std::string& AChemin, int32_t ANiveau, const TypeValeurSfv& AValeur, int32_t& AIdent,
                         int32_t& ARevision, bool AGarderEnCache);
  bool LireValeurBrute(const std::string& AChemin, int32_t ANiveau, TypeValeurSfv& AValeur, int32_t& AIdent,
                       int32_t& ARevision, bool AGarderEnCache);

  int32_t FIdentRacine;
  std::unique_ptr<TEncodeurDecodeurSfv> FEncodeur;
  std::unique_ptr<TCacheFichiersSfv, TLibererObjet> FCacheFichiers;
  std::unique_ptr<TCachesValeursSfv, TLibererObjet> FCachesValeurs;
  std::recursive_mutex FSectionCritique;
};

}  // namespace qv
