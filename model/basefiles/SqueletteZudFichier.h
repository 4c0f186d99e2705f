// The skeleton of a base file: its head and its sections (elements) with their positions,
// sizes and digested chunks, so that a client holding an older copy is sent only what
// differs. Stored tables are cut at article blocks, so that chunks follow article
// identifiers and stay comparable when articles come and go; other sections are cut into
// fixed chunks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/Ensemble.h"
#include "core/base/Enumeration.h"
#include "core/base/Objet.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/Formatter.h"
#include "model/records/DefinitionsBlocs.h"
#include "model/basefiles/FormatFichierBase.h"

namespace qv {

QV_ENUMERATION(TypeGenreElementSquelette, GES_EnteteZudFichier, GES_EnteteZurUriz, GES_ParametresBase, GES_ZudDonnee,
               GES_Commandes)
// Empty means every kind wherever a set selects elements.
using TypeGenresElementSquelette = TEnsemble<TypeGenreElementSquelette, GES_Commandes>;

QV_ENUMERATION(TypeModeDecoupage, MD_Statique, MD_FonctionInfosClient)

// One chunk. A negative order marks bytes the client does not have (client-aligned cutting).
struct TypeInfosDonneesBrute {
  int32_t Ordre = 0;
  int64_t Debut = 0;
  int64_t Taille = 0;
  uint32_t IdentDebut = 0;
  uint32_t IdentFin = 0;
  // SHA-256 of the bytes; empty when not computed.
  TypeOctets Empreinte;
};
using TypeTableauInfosDonneesBrute = std::vector<TypeInfosDonneesBrute>;

// One digest of a client's copy.
struct TypeEmpreinte {
  TypeOctets Hash;
  uint32_t IdentDebut = 0;
  uint32_t IdentFin = 0;
};

struct IDecoupeurDonneesBrutes : IInterface {
  QV_INTERFACE("{A4F0C2E9-3B7D-4E51-9C86-0D2F5B1A7E34}");
  virtual TypeModeDecoupage ModeDecoupage(TypeGenreElementSquelette AGenre, const std::string& ANom) = 0;
  virtual int32_t TailleEmpreinte() = 0;
  // The static chunk list of an element whose bytes start at ADebut in the file.
  virtual TypeTableauInfosDonneesBrute Decouper(TypeGenreElementSquelette AGenre, const std::string& ANom,
                                                int64_t ADebut, const TypeOctets& AOctets) = 0;
  virtual void MemoriserDecoupage(TypeGenreElementSquelette AGenre, const std::string& ANom,
                                  const TypeTableauInfosDonneesBrute& AInfos) = 0;
  // Raises when the element cannot be cut along the client's ranges.
  virtual TypeTableauInfosDonneesBrute DecouperSelonClient(TypeGenreElementSquelette AGenre, const std::string& ANom,
                                                           IFormatter& AFormateur,
                                                           const std::vector<TypeEmpreinte>& AEmpreintesClient,
                                                           const TypeTableauInfosDonneesBrute& AInfosStatiques) = 0;
};

class TDecoupeurDonneesBrutesStandard : public TAvecInterfaces<TObjetInterfacable, IDecoupeurDonneesBrutes> {
public:
  TDecoupeurDonneesBrutesStandard(TRef<IGestionDefinitionsBlocsZudXi> ADefinitions, int32_t ATailleBloc);

  TypeModeDecoupage ModeDecoupage(TypeGenreElementSquelette AGenre, const std::string& ANom) override;
  int32_t TailleEmpreinte() override { return 32; }
  TypeTableauInfosDonneesBrute Decouper(TypeGenreElementSquelette AGenre, const std::string& ANom, int64_t ADebut,
                                        const TypeOctets& AOctets) override;
  void MemoriserDecoupage(TypeGenreElementSquelette AGenre, const std::string& ANom,
                          const TypeTableauInfosDonneesBrute& AInfos) override;
  TypeTableauInfosDonneesBrute DecouperSelonClient(TypeGenreElementSquelette AGenre, const std::string& ANom,
                                                   IFormatter& AFormateur,
                                                   const std::vector<TypeEmpreinte>& AEmpreintesClient,
                                                   const TypeTableauInfosDonneesBrute& AInfosStatiques) override;

  // The cached digest of a chunk, else its bytes read from the file, digested and cached.
  TypeOctets EmpreintePlage(TypeGenreElementSquelette AGenre, const std::string& ANom,
                            const TypeInfosDonneesBrute& AInfos, IFormatter& AFormateur);
  size_t NombreEmpreintesCalculees() const { return FEmpreintesCalculees; }

private:
  using TypeCle = std::tuple<TypeGenreElementSquelette, std::string, uint32_t, uint32_t>;

  std::vector<TypeBlocArticles> BlocsUtilisables(TypeGenreElementSquelette AGenre, const std::string& ANom,
                                                 int64_t ADebut, int64_t ATaille);

  int32_t FTailleBloc;
  TRef<IGestionDefinitionsBlocsZudXi> FGestionDefinitionsBlocs;
  std::map<TypeCle, TypeInfosDonneesBrute> FCacheEmpreintes;
  size_t FEmpreintesCalculees = 0;
};

class TElementSquelette {
public:
  // With a chunker, the element's bytes are read from AStream (its position restored) and cut.
  TElementSquelette(std::string ANom, TypeGenreElementSquelette AGenre, int64_t ADebut, int64_t ATaille,
                    TFlux* AStream, TRef<IDecoupeurDonneesBrutes> ADecoupeur);

  int64_t Debut() const { return FDebut; }
  int64_t Taille() const { return FTaille; }
  void SetTaille(int64_t ATaille) { FTaille = ATaille; }
  const std::string& Nom() const { return FNom; }
  TypeGenreElementSquelette Genre() const { return FGenre; }
  TypeModeDecoupage ModeDecoupage() const { return FModeDecoupage; }
  const TypeTableauInfosDonneesBrute& InfosStatiques() const { return FInfosDonneesBrute; }

  // The chunk list to compare with the client's digests of this element.
  TypeTableauInfosDonneesBrute GetInfosDonneesBrute(IFormatter& AFormateur,
                                                    const std::vector<TypeEmpreinte>& AEmpreintesClient);

private:
  int64_t FDebut;
  int64_t FTaille;
  std::string FNom;
  TypeGenreElementSquelette FGenre;
  TypeTableauInfosDonneesBrute FInfosDonneesBrute;
  TypeModeDecoupage FModeDecoupage = MD_Statique;
  TRef<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
};

class TSqueletteZudFichier {
public:
  const TypeEnteteFichierBase& EnteteFichier() const { return FEnteteFichier; }
  bool GestionEnteteZurUriz() const { return FGestionEnteteZurUriz; }
  int32_t TailleEmpreinte() const { return FTailleEmpreinte; }

  int32_t GetNombreElements(TypeGenresElementSquelette AGenres = {}) const;
  TElementSquelette& AjouterElement(std::unique_ptr<TElementSquelette> AElement);
  TElementSquelette& GetElement(int32_t AIndex) const { return *FElementsSquelette.at(AIndex); }

private:
  friend class TConstructeurSquelette;
  TypeEnteteFichierBase FEnteteFichier;
  bool FGestionEnteteZurUriz = true;
  std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
  int32_t FTailleEmpreinte = 0;
};

// Told of each section by the walk of the base file; lives for one build.
class TConstructeurSquelette {
public:
  TConstructeurSquelette(TSqueletteZudFichier& ASquelette, TRef<IDecoupeurDonneesBrutes> ADecoupeur);

  void GererEnteteFichier(const TypeEnteteFichierBase& AEntete, bool AGestionEnteteZurUriz);
  // ADebut: the signature; then the tag and size fields (ATailleEntete) and the content.
  void GererParametresBase(IFormatter& AFormateur, int64_t ADebut, int64_t ATailleEntete, int64_t ATaille);
  void GererZudDonnee(IFormatter& AFormateur, const std::string& ANomDonnee, int64_t APositionEntete,
                      int64_t ATailleEntete, int64_t ATailleZudDonnee);
  void GererCommande(IFormatter& AFormateur, int64_t APositionEntete, int64_t ATailleEntete, int64_t ATailleCommande);
  void SetPositionSignature(int64_t APosition) { FPositionSignature = APosition; }

private:
  TSqueletteZudFichier& FSquelette;
  TRef<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
  int64_t FPositionSignature = 0;
  TElementSquelette* FElementCommandes = nullptr;
};

}  // namespace qv
