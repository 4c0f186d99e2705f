// The skeleton keeper of a loaded base: rebuilds the skeleton of the base file when asked,
// and answers a client's digests of its older copy with the minimal stream (only the
// sections and chunks that differ), or with the complete base when no minimal stream can
// be made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/ObjetInterfacable.h"
#include "model/basefiles/FichierReseau.h"
#include "model/basefiles/SqueletteZudFichier.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZurUriz.h"
#include "model/records/DefinitionsBlocs.h"

namespace qv {

QV_ENUMERATION(TypeStatutFluxElementSquelette, SFES_CompletClient, SFES_PartielClient, SFES_CompletServeur,
               SFES_FiltrerServeur)

// The client's digests of one element of its copy.
struct TypeEmpreinteElementSquelette {
  std::string Nom;
  TypeGenreElementSquelette Genre = GES_ParametresBase;
  std::vector<TypeEmpreinte> Empreintes;
};
using TypeTableauEmpreintesElements = std::vector<TypeEmpreinteElementSquelette>;

// Lines of the optional trace of a minimal stream.
using TypeTraceFlux = std::vector<std::string>;

struct IVerificateurZudFlux : IInterface {
  QV_INTERFACE("{3D8E6A21-C4B9-4F07-B15E-92A7F0C3D846}");
  virtual void VerifierElement(const std::string& ANom, int32_t ANombreServeur, int32_t ANombreClient,
                               const std::vector<int32_t>& APositionsEnvoyees) = 0;
};

// What the keeper needs of its loaded base.
struct IBaseSquelette {
  virtual ~IBaseSquelette() = default;
  virtual std::string NomFichierBase() = 0;
  // The formatter classes of the base, one of which reads its file.
  virtual TRef<IListeZudFormatterClass> ListeZudFormatterClass() = 0;
  // The whole base file, or the base without the named stored tables.
  virtual void EcrireFluxComplet(TFlux& AFlux, const std::vector<std::string>& AZudDonneesAFiltrer) = 0;
};

// The loaded base's own file as the keeper reads it. A complete stream without some tables
// is not available from the base: it is refused rather than sent with them. Once the base
// is destroyed every call raises.
class TBaseSqueletteZurUriz : public IBaseSquelette {
public:
  explicit TBaseSqueletteZurUriz(TZurUriz& AZurUriz) : FZurUriz(&AZurUriz) {}
  std::string NomFichierBase() override { return Base().Fichiers().GetNomFichier(); }
  TRef<IListeZudFormatterClass> ListeZudFormatterClass() override;
  void EcrireFluxComplet(TFlux& AFlux, const std::vector<std::string>& AZudDonneesAFiltrer) override;
  void Oublier() { FZurUriz = nullptr; }

private:
  TZurUriz& Base() const;

  TZurUriz* FZurUriz;
};

namespace UtilitairesSqueletteZudFichier {

// Version 2 digests; any other version, or unreadable or out-of-range contents, give an
// empty result. A stream too short for the version raises.
TypeTableauEmpreintesElements DeserialiserEmpreintes(IFormatter& AFormateur, int32_t& ATailleEmpreinte);
bool TrouverEmpreinteClient(const TypeTableauEmpreintesElements& AEmpreintes, const std::string& ANom,
                            TypeGenreElementSquelette AGenre, int32_t AIndexServeur,
                            const TypeEmpreinteElementSquelette*& AEmpreinteClient);
// False, before anything is written, when the client's list does not match the skeleton.
bool FabriquerFluxMinimal(IFormatter& ADest, IFormatter& ABaseServeur, TSqueletteZudFichier& ASquelette,
                          const TypeTableauEmpreintesElements& AEmpreintes,
                          const std::vector<std::string>& AZudDonneesAFiltrer, const TypeOctets& AFluxEntete,
                          TypeTraceFlux* ATrace, IVerificateurZudFlux* AVerificateur);
// The file head and base header a client's rebuilt file starts with, rebuilt by the reader
// of the base file from the skeleton.
TypeOctets FabriquerFluxEntete(const TSqueletteZudFichier& ASquelette, IZudFormatterMonoFichier& ALecteur,
                               const std::vector<std::string>& AZudDonneesAFiltrer);

}  // namespace UtilitairesSqueletteZudFichier

struct IGestionSqueletteZurUriz : IInterface {
  QV_INTERFACE("{F1B7290C-6E3A-4D85-A0C4-7B9E25D1F368}");
  virtual void ReconstruireSquelette() = 0;
  virtual TypeOctets ProduireFluxMinimal(const TypeOctets& AEmpreintesClient,
                                         const std::vector<std::string>& AZudDonneesAFiltrer, bool& AComplet,
                                         TypeTraceFlux* ATrace = nullptr, IVerificateurZudFlux* AVerificateur = nullptr) = 0;
};

class TGestionSqueletteZurUriz : public TAvecInterfaces<TObjetInterfacable, IGestionSqueletteZurUriz> {
public:
  static constexpr int32_t KTailleBloc = 32768;

  explicit TGestionSqueletteZurUriz(IBaseSquelette& AZurUriz);
  // Bound to the loaded base: follows its events to reset the block definitions before the
  // base reads its locked copy (state 11) or writes its file (state 12), and hands them to
  // its stored tables; an auxiliary base gets no definitions.
  explicit TGestionSqueletteZurUriz(TZurUriz& AZurUriz);
  ~TGestionSqueletteZurUriz() override;

  // A failed build is swallowed and leaves no skeleton.
  void ReconstruireSquelette() override;
  TypeOctets ProduireFluxMinimal(const TypeOctets& AEmpreintesClient, const std::vector<std::string>& AZudDonneesAFiltrer,
                                 bool& AComplet, TypeTraceFlux* ATrace = nullptr,
                                 IVerificateurZudFlux* AVerificateur = nullptr) override;

  // Handed by the base to its stored tables while it reads or writes its file.
  TGestionDefinitionBlocsZudXiServeur& DefinitionsBlocs() { return *FDefinitions; }
  TDecoupeurDonneesBrutesStandard& Decoupeur() { return *FDecoupeurStandard; }
  const TSqueletteZudFichier* Squelette() const { return FSquelette.get(); }

private:
  // The base file opened for reading and its reader, of the class the base's list gives for
  // it; MonoFichier nil when no class reads it or the class cannot read it as one file.
  struct TLecteurFichierBase {
    std::unique_ptr<TFichierReseau, TLibererObjet> Fichier;
    std::unique_ptr<TZudFormatter, TLibererObjet> Formateur;
    TRef<IZudFormatterMonoFichier> MonoFichier;
  };
  TLecteurFichierBase FormateurFichierBase();

  explicit TGestionSqueletteZurUriz(std::unique_ptr<TBaseSqueletteZurUriz> AAdaptateur);
  void SurEvenement(TZurUriz& AZurUriz, TypeEvenementZurUriz AEvenement);
  void AffecterDefinitions(IGestionDefinitionsBlocsZudXi* ADefinitions);
  void Delier();

  std::unique_ptr<TBaseSqueletteZurUriz> FAdaptateur;
  IBaseSquelette& FZurUriz;
  // The base followed; nil once it is destroyed.
  TZurUriz* FZurUrizLie = nullptr;
  bool FAuxiliaire = false;
  TGestionDefinitionBlocsZudXiServeur* FDefinitions = Creer<TGestionDefinitionBlocsZudXiServeur>();
  TRef<IGestionDefinitionsBlocsZudXi> FRefDefinitions{FDefinitions};
  TDecoupeurDonneesBrutesStandard* FDecoupeurStandard = Creer<TDecoupeurDonneesBrutesStandard>(FRefDefinitions, KTailleBloc);
  TRef<IDecoupeurDonneesBrutes> FDecoupeur{FDecoupeurStandard};
  std::unique_ptr<TSqueletteZudFichier> FSquelette;
};

}  // namespace qv
