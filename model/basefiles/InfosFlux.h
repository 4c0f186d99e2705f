// What a flow is: the serialisable information exchanged with a large piece of data moved
// outside the ordinary remote calls (a base sent to or received from a client, an archive,
// a zip of the next year, users' parameter streams). The forms travel between programs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Enumeration.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/vocabulary/Administration.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {

QV_ENUMERATION(TypeTraitementFlux, TF_Production, TF_Exploitation)

class TInfosFlux : public TObjetSerialisable {
public:
  QV_CLASSE_SERIALISABLE(TInfosFlux, TObjetSerialisable)
  explicit TInfosFlux(bool AAutoLiberation = true) : TObjetSerialisable(AAutoLiberation) {}

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  virtual std::string MessageInitialisation() { return "Initialisation du transfert ..."; }
  virtual std::string MessageTransfert() { return "Transfert en cours..."; }

  // Moved as it is; otherwise the transfer layer compresses it with zlib.
  bool FFluxBrut = false;
};

// The client asks for the base's flow with the digests of its copy.
class TInfosProductionFluxZurUriz : public TInfosFlux {
public:
  QV_CLASSE_SERIALISABLE(TInfosProductionFluxZurUriz, TInfosFlux)
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  std::string MessageTransfert() override { return "Transfert de la base en cours..."; }

  TGUID FIdentifiant{};
  TypeOctets FEmpreintesClient;
  std::vector<std::string> FZudDonneesAFiltrer;
};

class TInfosFluxZurUrizProduit : public TInfosFlux {
public:
  QV_CLASSE_SERIALISABLE(TInfosFluxZurUrizProduit, TInfosFlux)
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  std::string FNomFichier;
  // A minimal stream rather than the complete base.
  bool FPartiel = false;
};

class TInfosExploitationFluxZurUriz : public TInfosFlux {
public:
  QV_CLASSE_SERIALISABLE(TInfosExploitationFluxZurUriz, TInfosFlux)
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  std::string MessageTransfert() override { return "Transfert de la base en cours..."; }

  std::vector<std::string> FListeNoms;
  bool FAvecFichiersExternes = false;
  bool FDeconnecterClients = false;
  bool FEnregistrerSous = false;
  std::string FNomFichier;
};

class TInfosProductionFluxBaseArchivee : public TInfosFlux {
public:
  QV_CLASSE_SERIALISABLE(TInfosProductionFluxBaseArchivee, TInfosFlux)
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  std::string MessageTransfert() override { return "Transfert de la base en cours..."; }

  std::string FNomFichier;
  TypeGenreBaseDemandee FGenreBaseDemandee = GBD_Nul;
  bool FFichierEntier = false;
  bool FSansSignalement = false;
};

class TInfosFluxBaseArchiveProduit : public TInfosFlux {
public:
  QV_CLASSE_SERIALISABLE(TInfosFluxBaseArchiveProduit, TInfosFlux)
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

  std::string FNomFichierBase;
  std::string FDateFichier;
  std::string FCheminArchive;
};

class TInfosFluxArchiveBase : public TInfosFlux {
public:
  QV_CLASSE_SERIALISABLE(TInfosFluxArchiveBase, TInfosFlux)
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  std::string MessageTransfert() override { return "Transfert archive base..."; }

  TypeFichiersAnnexesArchives FFichiersAnnexes;
  bool FViaFichierTemporaire = false;
};

class TInfosFluxZipPreparationAnneeSuivante : public TInfosFlux {
public:
  QV_CLASSE_SERIALISABLE(TInfosFluxZipPreparationAnneeSuivante, TInfosFlux)
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  std::string MessageTransfert() override { return "Preparation zip année suivante..."; }

  bool FViaFichierTemporaire = false;
};

// Its form does not start with the raw flag: the web spaces read it as it is.
class TInfosFluxParametresUtilisateur : public TInfosFlux {
public:
  QV_CLASSE_SERIALISABLE(TInfosFluxParametresUtilisateur, TInfosFlux)
  using TInfosFlux::TInfosFlux;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  std::string MessageTransfert() override { return "Transfert des paramètres utilisateur en cours..."; }

  uint8_t FGenreUtilisateur = 0;
  uint32_t FIdentUtilisateur = 0;
  TypeProduitVexorSystemes FGenreClient = PVX_NONASSIGNE;
  TypeGenreBaseDemandee FGenreBaseDemandee = GBD_Nul;
  std::string FNomBase;
};

}  // namespace qv
