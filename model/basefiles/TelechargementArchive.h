// The hosting console downloads the archives a server keeps with a plain GET on
// "/telechargerbase/|ARCHIVAGE|/<name>": the archive comes back as a zip attachment,
// deciphered first when it is enciphered. Only an authenticated administrator session may
// download, names stay inside the archives folder, and each download is journalled.
#pragma once

#include <string>

#include "core/base/CustomJournal.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/crypto/ArchiveSecurisee.h"
#include "core/crypto/GestionChiffrementRSACertificat.h"
#include "web/http/TraitementRequeteHttp.h"

namespace qv {

inline constexpr std::string_view KPrefixeTelechargerBase = "/telechargerbase/";

class TFiltreRequeteTelechargerBaseConsoleHeb : public TFiltreTraitementRequeteHttp {
public:
  TFiltreRequeteTelechargerBaseConsoleHeb() : TFiltreTraitementRequeteHttp(GRH_Get) {}

protected:
  // The path starts with "/telechargerbase/", letter case ignored.
  bool EstConcernePar(TEchangeConnexionHttp& AEchange, const std::string& aUrl) override;
};

class TTraitementRequeteTelechargerBaseConsoleHeb : public TTraitementRequeteHttp {
public:
  // Without a session check every request is refused (403); without a journal nothing is
  // journalled.
  TTraitementRequeteTelechargerBaseConsoleHeb(TRef<IGestionnaireRepertoire> AGestionnaireRepertoire,
                                              TRef<IFournisseurFichierTemporaireApplicatif> AFournisseurFichierTemporaire,
                                              TRef<IGestionChiffrementRSACertificat> AGestionChiffrementRSACertificat,
                                              TRef<ISessionAdministrateurHttp> ASessionAdministrateur,
                                              TRef<ICustomJournal> AJournal);

protected:
  void ComposerReponse(TEchangeConnexionHttp& AEchange) override;

private:
  // The archive file a request names, empty when it names none inside the archives folder.
  std::string FichierDemande(const std::string& ANomRelatif);

  TRef<IGestionnaireRepertoire> FGestionnaireRepertoire;
  TRef<IFournisseurFichierTemporaireApplicatif> FFournisseurFichierTemporaire;
  TRef<IGestionChiffrementRSACertificat> FGestionChiffrementRSACertificat;
  TRef<ISessionAdministrateurHttp> FSessionAdministrateur;
  TRef<ICustomJournal> FJournal;
};

// The name a downloaded archive is offered under: its extension replaced by ".arch.zip"
// (appended without one), every character that could not stand in a quoted header value
// replaced by "_".
std::string NomTelechargementArchive(const std::string& ANomRelatif);

}  // namespace qv
