// Containers that hold, for each article number, the weeks in which something holds:
// the (number, domain) pair, a sorted mapping and a sorted association from numbers to
// domains, a per-cycle vector of numbers, and a growable sorted array of numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/base/Liste.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "model/domains/Domaine.h"

namespace qv {

struct TypeCardinalDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;

  static TypeCardinalDomaine Create(uint32_t ANumero, const TypeDomaine& ADomaine) { return {ANumero, ADomaine}; }
  void Init(uint32_t ANumero, const TypeDomaine& ADomaine) {
    Numero = ANumero;
    Domaine = ADomaine;
  }
  friend bool operator==(const TypeCardinalDomaine&, const TypeCardinalDomaine&) = default;
};
// Described for the parameters of invocable services: its number, then its domain's 64 bits.
template <>
struct TDescripteurType<TypeCardinalDomaine> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkRecord;
    L.Nom = "TypeCardinalDomaine";
    L.Champs = {{"Numero", offsetof(TypeCardinalDomaine, Numero), &InfoType<uint32_t>()},
                {"Domaine", offsetof(TypeCardinalDomaine, Domaine), &InfoType<uint64_t>()}};
    return L;
  }
};
// Number (unsigned), then the domains' values: the default order of lists and sets of pairs.
int ComparerCardinalDomaine(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B);
inline bool operator<(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) { return ComparerCardinalDomaine(A, B) < 0; }

// Order of domains by cycles: the first cycle 1..62 held by only one of them decides, the
// domain holding it coming first.
int ComparerDomainesParCycles(const TypeDomaine& A, const TypeDomaine& B);

// Sorted mapping from numbers to domains. Iterators keep walking the state the mapping
// had when they were made: the mapping copies its tables before writing while shared.
class TMappingCardinalDomaine {
  struct TypeSlot {
    uint32_t Cle;
    TypeDomaine Valeur;
  };

public:
  class TIterateurMappingClef {
  public:
    bool MoveNext();
    uint32_t Current() const { return (*FAssocs)[(*FOrdre)[static_cast<size_t>(FPosition)]].Cle; }

  private:
    friend class TMappingCardinalDomaine;
    std::shared_ptr<const std::vector<TypeSlot>> FAssocs;
    std::shared_ptr<const std::vector<int32_t>> FOrdre;
    int32_t FPosition = -1;
    bool FInverse = false;
  };

  explicit TMappingCardinalDomaine(bool AAvecLookupInverse = false) : FAvecLookupInverse(AAvecLookupInverse) {}
  void Clear();
  void SetValue(uint32_t ACle, const TypeDomaine& AValeur);
  TypeDomaine GetValue(uint32_t ACle) const;
  bool HasKey(uint32_t ACle) const;
  int32_t Count() const { return static_cast<int32_t>(FOrdreCles->size()); }
  TIterateurMappingClef Keys(bool ATriParValeur = false, bool AReverse = false) const;

private:
  bool Chercher(uint32_t ACle, int32_t& APlace) const;
  template <class T>
  static void Detacher(std::shared_ptr<const std::vector<T>>& ATable, std::shared_ptr<std::vector<T>>& AModifiable);

  std::shared_ptr<const std::vector<TypeSlot>> FAssocs = std::make_shared<std::vector<TypeSlot>>();
  std::shared_ptr<const std::vector<int32_t>> FOrdreCles = std::make_shared<std::vector<int32_t>>();
  std::shared_ptr<const std::vector<int32_t>> FOrdreValeurs = std::make_shared<std::vector<int32_t>>();
  bool FAvecLookupInverse;
};

class TAssociationCardinalDomaine_BASE : public TObjetInterfacable {
public:
  TAssociationCardinalDomaine_BASE(bool AUnique, bool AOwner, bool AInverse, const TypeDomaine& ADefaut);
  ~TAssociationCardinalDomaine_BASE() override;

  void Vider();
  void SetValeur(uint32_t ACle, const TypeDomaine& AValeur);
  TypeDomaine GetValeur(uint32_t ACle) const;
  TypeDomaine AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  int32_t EnleverDomaine(const TypeDomaine& ADomaine);
  int32_t SupprimerCle(uint32_t ACle);
  int32_t NombreCles() const;
  bool PremiereCle(uint32_t& ACle);
  bool CleSuivante(uint32_t& ACle);
  bool PremiereValeur(TypeDomaine& AValeur);
  bool ValeurSuivante(TypeDomaine& AValeur);
  bool PremierCouple(uint32_t& ACle, TypeDomaine& AValeur);
  bool CoupleSuivant(uint32_t& ACle, TypeDomaine& AValeur);
  std::vector<TypeCardinalDomaine> VersTableau() const;

protected:
  // Called with a value that leaves an owning association.
  virtual void LibererValeur(const TypeDomaine&) {}

private:
  // Leftmost place of the key in the key order (its insertion place when absent).
  bool Chercher(uint32_t ACle, int32_t& APlace) const;
  void Inserer(int32_t APlace, uint32_t ACle, const TypeDomaine& AValeur);
  void SupprimerA(int32_t APlace);
  void PlacerValeur(int32_t ASlot);
  void RetirerValeur(int32_t ASlot);
  bool ValeurTenueAilleurs(const TypeDomaine& AValeur) const;
  bool CleAuCurseur(uint32_t& ACle);

  std::vector<TypeCardinalDomaine> FSlots;
  std::vector<uint32_t> FEnAttente;
  std::vector<int32_t> FSlotsLibres;
  std::vector<int32_t> FOrdreCles;
  std::vector<int32_t> FOrdreValeurs;
  int32_t FCurseurCles = -1;
  int32_t FCurseurValeurs = -1;
  bool FUnique, FOwner, FInverse;
  TypeDomaine FDefaut;
};

class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
public:
  TAssociationCardinalDomaine() : TAssociationCardinalDomaine_BASE(true, false, false, TypeDomaine()) {}
};

class TVecteurCycleCardinal {
public:
  void Vider();
  // Cycles outside 1..62 read as 0.
  uint32_t GetValeur(int ACycle) const;
  void SetValeurs(const TypeDomaine& ADomaine, uint32_t AValeur);
  bool ValeurHomogene(const TypeDomaine& ADomaine, uint32_t& AValeur) const;
  TypeDomaine OuEstPlusGrand(uint32_t ASeuil) const;

private:
  uint32_t FTab[KDernierCycle] = {};
};

// Growable array of numbers (positions from 1), kept sorted by AjouterTrie. Owned by its
// creator (not freed by interface counts).
class TTableauIndices : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TTableauIndices, TObjetSerialisable)
  explicit TTableauIndices(int32_t APas = 16) : TObjetSerialisable(false), FPas(APas < 1 ? 16 : APas) {}

  // Readers re-create it with step 16 through its own instanciator only.
  template <class T>
  static void InitialiserMetaInfoClasse(IMetaInfoClasse& AMetaInfo);

  void Vider();
  int32_t Nombre() const { return static_cast<int32_t>(FElements.size()); }
  int32_t Capacite() const { return FCapacite; }
  // Raises ERangeError outside 1..Nombre.
  uint32_t Element(int32_t APosition) const;
  bool Chercher(uint32_t AValeur, int32_t& APosition) const;
  bool ChercherLineaire(uint32_t AValeur, int32_t& APosition) const;
  bool AjouterTrie(uint32_t AValeur);
  bool Ajouter(uint32_t AValeur);
  void AjouterTableau(const TTableauIndices& AAutre);
  void Assigner(const TTableauIndices& AAutre);
  virtual void SupprimerDoublons();

  // The count (Integer) then each item (Cardinal), without names. Reading raises
  // EReadError on a count the stream cannot hold.
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  void Grandir();

  std::vector<uint32_t> FElements;
  int32_t FCapacite = 0;
  int32_t FPas;
};

class TInstanciateurTableauIndices : public TCustomInstanciateur {
public:
  TInstanciateurTableauIndices() : TCustomInstanciateur(ClasseDe<TTableauIndices>()) {}
  TObjet* Instancier() override { return Creer<TTableauIndices>(16); }
};

template <class T>
void TTableauIndices::InitialiserMetaInfoClasse(IMetaInfoClasse& AMetaInfo) {
  AjouterExtensionNeuve(AMetaInfo, IInstanciateur::IID, Creer<TInstanciateurTableauIndices>());
}

}  // namespace qv
